#pragma once

#include <map>
#include <string>

#include "Engine.h"

// One item of the game: its definition and the count the player owns.
class HVRToolInfo : public engine::Ref {
public:
    // Every number 0 except the value (1), prices 0.0, texts and the parameter map empty.
    HVRToolInfo();
    // The definition from the item's database entry; the recipe numbers are -1 unless "make"
    // has three parts, and "para" fills the parameter map from index 1. A null item gives the
    // empty record with the recipe at -1.
    explicit HVRToolInfo(const engine::Dictionary* item);
    static HVRToolInfo* create(const engine::Dictionary* item);
    ~HVRToolInfo() override;

    // Applies the server state: "count" (directly when silent, else through setCNT), "uuid" when
    // sent, and "para1", "para2", ... up to the first missing index into the parameter map.
    void SetInfoFromServer(const engine::Dictionary* dict, bool silent);

    int getCNT() const { return cnt; }
    // Sets the owned count (a negative count stores 0). A rise marks the item as newly received
    // (HVRNewGoods, the item controller's new-goods list); a count of 0 or less removes the mark.
    void setCNT(int count);

    // The shown name: for type 3 with a parameter of digits only, the name text with the number
    // (thousands separated) in its first placeholder; otherwise the name text.
    std::string getName() const;
    // The name text for types 7 and 9, getName() for the others.
    std::string getNameWithoutLv() const;
    // "itemId", "cnt", "name" (the name key) and "des" (the description key) as engine texts, in
    // a new autoreleased dictionary.
    engine::Dictionary* toDic() const;
    // The item's "para" and "version" texts.
    const std::string& getPara() const { return para; }
    const std::string& getVersion() const { return version; }
    // A speed-up item's seconds: the third ";"-separated value of "para" as a whole number of at
    // least 0; 0 when "para" has fewer values or the value is no number.
    int getSpeedUpSeconds() const;

    int itemId = 0;              ///< "id"
    std::string name;            ///< "name": text key
    std::string icon;            ///< "icon"
    std::string des;             ///< "description": text key
    int page = 0;                ///< "page"
    int use = 0;                 ///< "use"
    int orderNum = 0;            ///< "order_num"
    int color = 0;               ///< "color": quality
    int type = 0;                ///< "type"
    int type2 = 0;               ///< "type2"
    double price = 0.0;          ///< "price", read as a float
    double priceAll = 0.0;       ///< "price_all", read as a float
    int onsale = 0;              ///< "onsale"
    int lv = 0;                  ///< "lv"
    std::string sales;           ///< "sales"
    int lvLimit = 0;             ///< "lv_limit"
    int useall = 0;              ///< "useall"
    int priceHot = 0;            ///< "price_hot"
    int isShow = 0;              ///< "is_show"
    bool notGift = false;        ///< "is_gift" not 1
    int pages = 0;               ///< "pages": store pages
    int storeOrder = 0;          ///< "store_order"
    int allianceOrder = 0;       ///< "alliance_order"
    int pagehot = 0;             ///< "pagehot"
    int seriesId = 0;            ///< "seriesId"
    int value = 1;               ///< "value"
    std::string version;         ///< "version"
    int make1 = 0;               ///< recipe, first number of "make"
    int make2 = 0;               ///< recipe, second number
    int make3 = 0;               ///< recipe, third number
    int cnt = 0;                 ///< owned count, never negative
    std::string uuid;            ///< the server's id of the owned stack
    int counter1 = 0;            ///< first further counter: the alliance shop's stock, never negative
    int counter2 = 0;            ///< second further counter
    bool flag1 = false;          ///< first further flag
    bool flag2 = false;          ///< second further flag
    std::string para;            ///< "para"
    std::map<int, std::string> paraMap;  ///< parameters by index from 1
};
