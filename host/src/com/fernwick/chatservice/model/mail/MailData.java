package com.fernwick.chatservice.model.mail;

/** One mail of the mail list. */
public final class MailData {
    public String uid;
    public String title;
    public String contents;
    public String fromName;
    public String fromUid;
    public String rewardId;
    public int type;
    public int createTime;
    public int status;
    public int reply;
    public int rewardStatus;
    public int itemIdFlag;
    public int save;
    public int mbLevel = -1;

    public MailData() {}
}
