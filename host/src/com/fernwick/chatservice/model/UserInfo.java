package com.fernwick.chatservice.model;

/** A player's record as the chat shows it; fields the game does not set keep their defaults. */
public final class UserInfo {
    public int allianceRank = -1;
    public int serverId;
    public int crossFightSrcServerId = -1;
    public String uid;
    public String userName;
    public String headPic;
    public int headPicVer;
    public int mGmod;
    public String asn = "";
    public int lastUpdateTime;
    public int vipLevel;
    public int vipEndTime;
    public String allianceId = "";
    public int shili;
    public int honor;

    public UserInfo() {}
}
