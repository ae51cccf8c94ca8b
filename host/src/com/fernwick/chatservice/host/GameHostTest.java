package com.fernwick.chatservice.host;

import com.fernwick.chatservice.model.LanguageItem;
import com.fernwick.chatservice.model.MsgItem;
import com.fernwick.chatservice.model.UserInfo;
import com.fernwick.chatservice.model.mail.MailData;

/**
 * Test helpers: call the natives of GameHost from a new Java thread, as the chat's own thread
 * does, and describe what they answered in a line of text.
 */
public final class GameHostTest {
    private GameHostTest() {}

    private interface Call {
        String run();
    }

    /** Runs the call on a new thread; its description, or "(timeout)". */
    private static String onThread(Call call) throws InterruptedException {
        final String[] answer = {"(timeout)"};
        Thread thread = new Thread(() -> answer[0] = call.run(), "hvr-chat-test");
        thread.start();
        thread.join(10000);
        return answer[0];
    }

    private static String text(String value) {
        return value == null ? "(null)" : value;
    }

    private static String describe(MsgItem[] items) {
        if (items == null) return "(null)";
        StringBuilder out = new StringBuilder();
        for (MsgItem m : items) {
            if (out.length() > 0) out.append(';');
            if (m == null) {
                out.append("(none)");
                continue;
            }
            out.append(m.uid).append('|').append(m.name).append('|').append(m.msg).append('|').append(m.post)
                .append('|').append(m.channelType).append('|').append(m.isSelfMsg).append('|').append(m.isNewMsg)
                .append('|').append(text(m.attachmentId)).append('|').append(m.sequenceId).append('|')
                .append(m.createTime).append('|').append(m.sendLocalTime).append('|').append(text(m.vip));
        }
        return out.toString();
    }

    private static String describe(UserInfo[] users) {
        if (users == null) return "(null)";
        StringBuilder out = new StringBuilder();
        for (UserInfo u : users) {
            if (out.length() > 0) out.append(';');
            if (u == null) {
                out.append("(none)");
                continue;
            }
            out.append(u.uid).append('|').append(u.userName).append('|').append(u.allianceRank).append('|')
                .append(u.allianceId).append('|').append(u.asn).append('|').append(u.honor).append('|')
                .append(u.vipLevel).append('|').append(u.vipEndTime).append('|').append(u.crossFightSrcServerId);
        }
        return out.toString();
    }

    private static String describe(MailData[] mails) {
        if (mails == null) return "(null)";
        StringBuilder out = new StringBuilder();
        for (MailData m : mails) {
            if (out.length() > 0) out.append(';');
            if (m == null) {
                out.append("(none)");
                continue;
            }
            out.append(m.uid).append('|').append(m.fromUid).append('|').append(m.type).append('|')
                .append(m.createTime).append('|').append(m.reply).append('|').append(m.mbLevel);
        }
        return out.toString();
    }

    private static String describe(LanguageItem[] items) {
        if (items == null) return "(null)";
        StringBuilder out = new StringBuilder();
        for (LanguageItem item : items) out.append(item.key).append('=').append(item.langValue).append('\n');
        return out.toString();
    }

    private static int number(String text) {
        return Integer.parseInt(text);
    }

    /**
     * Calls the native of that name with the arguments (numbers and flags as texts, "(null)" a null
     * text) from a new thread; what it answered, "" for nothing.
     */
    public static String call(String name, String[] args) throws InterruptedException {
        final String[] a = new String[args.length];
        for (int i = 0; i < args.length; ++i) a[i] = "(null)".equals(args[i]) ? null : args[i];
        return onThread(() -> {
            switch (name) {
                case "getChatInfoArray": return describe(GameHost.getChatInfoArray(number(a[0]), a[1]));
                case "getUserInfoArray": return describe(GameHost.getUserInfoArray(number(a[0])));
                case "getMailDataArray": return describe(GameHost.getMailDataArray(number(a[0])));
                case "getChatLangArray": return describe(GameHost.getChatLangArray());
                case "getLang": return text(GameHost.getLang(a[0]));
                case "getLang2ByKey": return text(GameHost.getLang2ByKey(a[0], a[1], a[2]));
                case "sendChatMessage":
                    GameHost.sendChatMessage(a[0], number(a[1]), number(a[2]), number(a[3]));
                    return "";
                case "requestChatMsg":
                    GameHost.requestChatMsg(number(a[0]));
                    return "";
                case "postCurChannel":
                    GameHost.postCurChannel(number(a[0]));
                    return "";
                case "getHornBanedTime": return String.valueOf(GameHost.getHornBanedTime());
                case "isHornEnough": return String.valueOf(GameHost.isHornEnough());
                case "isCornEnough": return String.valueOf(GameHost.isCornEnough(number(a[0])));
                case "getMultiUserInfo":
                    GameHost.getMultiUserInfo(a[0]);
                    return "";
                case "shieldPlayer":
                    GameHost.shieldPlayer(a[0]);
                    return "";
                case "unShieldPlayer":
                    GameHost.unShieldPlayer(a[0], a[1]);
                    return "";
                case "translateMsgByLua":
                    GameHost.translateMsgByLua(a[0], a[1]);
                    return "";
                case "setActionAfterResume":
                    GameHost.setActionAfterResume(a[0], a[1], a[2], a[3], a[4], Boolean.parseBoolean(a[5]));
                    return "";
                case "setActionAfterResumeNew":
                    GameHost.setActionAfterResumeNew(a[0], a[1], a[2], a[3], Boolean.parseBoolean(a[4]));
                    return "";
                case "onResume":
                    GameHost.onResume(number(a[0]));
                    return "";
                case "transportMailInfo":
                    GameHost.transportMailInfo(Long.parseLong(a[0]));
                    return "";
                case "deleteMutiMail":
                    GameHost.deleteMutiMail(a[0], a[1]);
                    return "";
                case "createChatRoom":
                    GameHost.createChatRoom(a[0], a[1], a[2], a[3]);
                    return "";
                case "selectChatRoomMember":
                    GameHost.selectChatRoomMember(a[0], a[1], a[2]);
                    return "";
                case "getChatRoomMsgRecord":
                    GameHost.getChatRoomMsgRecord(a[0], number(a[1]), number(a[2]));
                    return "";
                case "postUnreadMailNum":
                    GameHost.postUnreadMailNum(number(a[0]));
                    return "";
                case "helpshiftSessionEnded2":
                    com.helpshift.HelpshiftBridge.helpshiftSessionEnded2();
                    return "";
                default: throw new IllegalArgumentException(name);
            }
        });
    }

    /** Fetches the message arrays under count keys from first on, from one new thread; the messages read. */
    public static int fetchMessages(int first, int count, String source) throws InterruptedException {
        final int[] total = {-1};
        Thread thread = new Thread(() -> {
            int read = 0;
            for (int key = first; key < first + count; ++key) {
                MsgItem[] items = GameHost.getChatInfoArray(key, source);
                if (items != null) read += items.length;
            }
            total[0] = read;
        }, "hvr-chat-fetch");
        thread.start();
        thread.join(10000);
        return total[0];
    }
}
