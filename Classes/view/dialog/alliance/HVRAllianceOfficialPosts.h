#pragma once

// The four official posts of an alliance, numbered 1 to 4; a holder has rank 4 and the post number
// as the official type of the member record. Index post - 1.
namespace alliance_posts {

constexpr int kCount = 4;
// Whether a number names a post.
constexpr bool isPost(int post) { return post >= 1 && post <= kCount; }
// The post's name.
constexpr const char* kNameKeys[kCount] = {"77000032", "77000033", "77000034", "77000035"};
// The badge of a holder in the member list's rows.
constexpr const char* kRowBadges[kCount] = {"member_icon_class7.png", "member_icon_class8.png",
                                            "member_icon_class6.png", "member_icon_class9.png"};
// The post's picture in the member action panel.
constexpr const char* kPanelPictures[kCount] = {"alliance_icon_zhanshen.png", "alliance_icon_zhaoren.png",
                                                "alliance_icon_neizheng.png", "alliance_icon_waijiao.png"};

}  // namespace alliance_posts
