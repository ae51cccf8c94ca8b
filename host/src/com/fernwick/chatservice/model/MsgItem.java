package com.fernwick.chatservice.model;

/** One message of a chat channel, a conversation or a chat room. */
public final class MsgItem {
    public boolean isNewMsg;
    public boolean isSelfMsg;
    public int channelType;
    public int sequenceId;
    public int lastUpdateTime;
    public int post;
    public int gmod;
    public int headPicVer;
    public String mailId;
    public String vip;
    public int createTime;
    public String uid;
    public String name;
    public String asn;
    public String msg;
    public String translateMsg;
    public String headPic;
    public String attachmentId;
    public String originalLang;
    public int sendLocalTime;
    public int shili;

    public MsgItem() {}
}
