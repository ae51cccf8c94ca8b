package com.fernwick.chatservice.controller.inputfield;

import org.tarvel.ext.HostRecord;
import com.fernwick.chatservice.controller.ServiceInterface;

/** The input field of the host's chat screen: records each call; its text is the setting "chatInputText"
 * (read as the chat interface reads its texts). */
public final class InputViewServiceInterface {
    static {
        HostRecord.refuseIfLeftOut("com.fernwick.chatservice.controller.inputfield.InputViewServiceInterface");
    }

    private InputViewServiceInterface() {}

    public static void disableChatInputView() {
        HostRecord.call("disableChatInputView");
    }

    public static void showChatInputView() {
        HostRecord.call("showChatInputView");
    }

    public static void hideChatInputView() {
        HostRecord.call("hideChatInputView");
    }

    public static void enableChatInputView() {
        HostRecord.call("enableChatInputView");
    }

    public static void setSendButtonText(String text) {
        HostRecord.call("setSendButtonText", text);
    }

    public static void setEditTextHintText(String text) {
        HostRecord.call("setEditTextHintText", text);
    }

    public static String getChatInputText() {
        HostRecord.call("getChatInputText");
        return ServiceInterface.answer("chatInputText");
    }
}
