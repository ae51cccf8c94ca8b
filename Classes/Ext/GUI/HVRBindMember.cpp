/*
 * Reports failed layout bindings and lists the names an owner binds. The listing calls the owner's
 * own binding method with a name that matches no row, while a shared pointer makes each row passed
 * note its name.
 */
#include "Ext/GUI/HVRBindMember.h"

namespace hvr_bind {

void reportBadMember(const std::string& memberName, const engine::Node* node, const char* file,
                     const char* function, int line) {
    // The temporary text lives until the whole call ends, so its c_str stays valid for the log.
    engine::logMessage("layout member \"%s\" is %s: %s, %s, line %d", memberName.c_str(),
                       node ? ("a " + node->getDescription() + ", not the member's type").c_str() : "missing",
                       file, function, line);
}

namespace {

// Runs the call with the census set; an empty name matches no row, so every row is passed.
template <typename Call>
std::vector<std::string> census(Call call) {
    std::vector<std::string> names;
    // The former list is put back afterwards, so a census inside another does not end the outer
    // one.
    std::vector<std::string>* outer = rowCensus();
    rowCensus() = &names;
    call();
    rowCensus() = outer;
    return names;
}

}  // namespace

void addToCensus(std::vector<std::string>& census, const char* name) { census.push_back(name); }

std::vector<std::string> memberRows(engine::MemberVariableAssigner* owner, engine::Ref* target) {
    // The null node is never bound, as the empty name matches no named row.
    return census([&] { owner->onAssignCCBMemberVariable(target, std::string(), nullptr); });
}

std::vector<std::string> controlSelectorRows(engine::SelectorResolver* owner, engine::Ref* target) {
    return census([&] { owner->onResolveCCBCCControlSelector(target, std::string()); });
}

std::vector<std::string> menuSelectorRows(engine::SelectorResolver* owner, engine::Ref* target) {
    return census([&] { owner->onResolveCCBCCMenuItemSelector(target, std::string()); });
}

}  // namespace hvr_bind
