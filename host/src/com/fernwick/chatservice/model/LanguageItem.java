package com.fernwick.chatservice.model;

/** One text of the game's text table, by key. */
public final class LanguageItem {
    public String key;
    public String langValue;

    public LanguageItem() {}
}
