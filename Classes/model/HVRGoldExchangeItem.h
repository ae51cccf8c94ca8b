#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One offer of the gold store (a gold pack, a limited sale, a gift pack); the game data keeps the
// offers in `goldExchange` by id.
class HVRGoldExchangeItem : public engine::Ref {
public:
    static constexpr const char* kTypeLimitedSale = "3";  ///< `type` of a limited sale

    static HVRGoldExchangeItem* create(const engine::Dictionary* dict);
    // Reads a server offer; missing keys leave the start values below.
    explicit HVRGoldExchangeItem(const engine::Dictionary* dict);
    // Stores every offer dictionary of the list under its id; entries that are no dictionary or
    // have no id are skipped. The map holds one reference: a view holding an old offer keeps it.
    static void storeAll(engine::Array* list, std::map<std::string, HVRSafeObject<HVRGoldExchangeItem>>& offers);

    // The offer as one line of comma-separated values for the Lua offer views; fields holding a
    // comma, a quote or a line break are quoted CSV-style. Marks the offer as seen (`newFlag` "0").
    std::string toString();
    // The offer as a Lua table constructor for the purchase call; every text is a quoted Lua
    // string literal with its quotes, backslashes and control characters escaped.
    std::string toJson() const;

    struct Entry {
        int id = 0;     ///< below 10 a resource type, else an item id
        int count = 0;
    };
    // The entries of a pack text ("id;count|id;count", as `item` and `equipment`), in order; an
    // entry that is not two integers is skipped.
    static std::vector<Entry> packEntries(const std::string& list);

    std::string id;              ///< "id": the table key
    std::string type;            ///< "type": "3" is a limited sale
    std::string goldDoller;      ///< "gold_doller": gold given
    std::string dollar;          ///< "dollar", or "RMB" when prices are in RMB and it is sent
    std::string nameDoller;      ///< "name_doller"
    std::string gift;            ///< "gift": gift items
    std::string item;            ///< "item": items in the pack
    std::string percent;         ///< "percent": bonus percent
    std::string price;           ///< "price": price text (the old price of a sale)
    std::string popupImage;      ///< "popup_image"; "1" when missing
    std::string name;            ///< "name"
    std::string productId;       ///< "product_id": the store's product id
    std::string totalGoldValue;  ///< "total_gold_value"
    std::string newFlag = "1";   ///< "1" until toString() ran
    int start = 0;               ///< "start", world seconds; 0 when not positive
    int end = 0;                 ///< "end", world seconds; 0 when not positive
    int time = 0;                ///< "time"; 0 for a limited sale
    bool bought = false;         ///< "bought"
    int popup = 0;               ///< "popup"
    float priceValue = 0.f;      ///< "price" read as an integer
    bool saleBought = false;     ///< a limited sale the purchase controller marked bought
    bool sendMail = false;       ///< "send_mail" sent, not empty, on a channel that mails purchases
    std::string md5;             ///< "md5": digest of the offer's pictures
    std::string md5V3;           ///< "md5_v3"
    std::string equipment;       ///< "equipment"
};
