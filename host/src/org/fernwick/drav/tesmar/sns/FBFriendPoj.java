package org.fernwick.drav.tesmar.sns;

/** A friend record as the native library builds it. */
public final class FBFriendPoj {
    private String userid = "";

    public FBFriendPoj() {}

    public void setUserid(String userid) {
        this.userid = userid;
    }

    public String getUserid() {
        return userid;
    }
}
