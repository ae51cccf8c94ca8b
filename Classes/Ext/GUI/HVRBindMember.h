#pragma once

// Binding of layout members and handlers, so that a screen's callbacks read like a table:
//
//   bool HVRYesNoDlg::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
//                                               engine::Node* node) {
//       HVR_BIND_TARGET_CHECK();
//       HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
//       HVR_BIND_MEMBER("m_okBtn", engine::ControlButton*, m_okBtn);
//       return false;
//   }
//
//   engine::SelectorResolver::ControlHandler HVRYesNoDlg::onResolveCCBCCControlSelector(
//           engine::Ref* target, const std::string& selectorName) {
//       HVR_BIND_SELECTOR_TARGET_CHECK();
//       HVR_BIND_CONTROL_SELECTOR("onOkClick", onOkClick);
//       return {};
//   }
//
// The macros use the parameter names of the engine's interfaces: `target`, `memberName` and
// `node` (MemberVariableAssigner), `target` and `selectorName` (SelectorResolver).
//
// HVR_BIND_MEMBER compares the name exactly; on a match it casts the node to the type with a
// checked cast, stores the result in the HVRSafeObject member (retaining it, releasing the old
// one) and answers true. A node that is null or of another type leaves the member null, logs the
// source file, function and line of the binding, and still answers true.
//
// memberRows, controlSelectorRows and menuSelectorRows list the names of an owner's rows (with
// those of the bases it hands on to), for the test that holds each class against its layout file.

#include <string>
#include <type_traits>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

namespace hvr_bind {

#if defined(__GNUC__)
#define HVR_BIND_INLINE inline __attribute__((always_inline))
#else
#define HVR_BIND_INLINE inline
#endif

// While set, each row a binding call passes adds its name here. Inline: every row reads it.
inline std::vector<std::string>*& rowCensus() {
    static std::vector<std::string>* census = nullptr;
    return census;
}
void addToCensus(std::vector<std::string>& census, const char* name);

// noteRow and sameName are inlined at every row, even in a table too long for the compiler to
// inline them on its own, so that a literal row's length is known when compiled.
HVR_BIND_INLINE void noteRow(const char* name) {
    if (std::vector<std::string>* census = rowCensus()) addToCensus(*census, name);
}

// Whether the name is the row's (most rows differ from the name in length, most of the rest in
// their last letter: rows share their "m_" start).
HVR_BIND_INLINE bool sameName(const std::string& name, const char* row) {
    const size_t length = std::char_traits<char>::length(row);
    if (name.size() != length) return false;
    if (length == 0) return true;
    return name[length - 1] == row[length - 1] && std::char_traits<char>::compare(name.data(), row, length - 1) == 0;
}
inline bool sameName(const std::string& name, const std::string& row) { return name == row; }

// The names of the owner's rows: a call with a name no row has passes them all.
std::vector<std::string> memberRows(engine::MemberVariableAssigner* owner, engine::Ref* target);
std::vector<std::string> controlSelectorRows(engine::SelectorResolver* owner, engine::Ref* target);
std::vector<std::string> menuSelectorRows(engine::SelectorResolver* owner, engine::Ref* target);

// Writes the failed binding to the error log: member name, file, function, line, node class.
void reportBadMember(const std::string& memberName, const engine::Node* node, const char* file,
                     const char* function, int line);

// Stores `node` cast to `Cast` in the holder; false (and a log line) when the cast gives null.
template <typename Cast, typename Held>
bool assign(HVRSafeObject<Held>& holder, engine::Node* node, const std::string& memberName, const char* file,
            const char* function, int line) {
    static_assert(std::is_pointer<Cast>::value, "the member type is a pointer type, e.g. engine::Label*");
    using Target = std::remove_cv_t<std::remove_pointer_t<Cast>>;
    static_assert(std::is_base_of<engine::Node, Target>::value, "layout members are nodes");
    static_assert(std::is_convertible<Target*, Held*>::value, "the member's holder cannot hold this type");
    Target* cast = engine::cachedCast<Target>(node);
    holder = cast;
    if (!cast) {
        reportBadMember(memberName, node, file, function, line);
        return false;
    }
    return true;
}

}  // namespace hvr_bind

// Answers "not taken" for another target (first line of onAssignCCBMemberVariable).
#define HVR_BIND_TARGET_CHECK()                   \
    do {                                          \
        if (target != this) return false;         \
    } while (0)

// One member row: name in the layout, declared type (a pointer type), HVRSafeObject member.
#define HVR_BIND_MEMBER(NAME, TYPE, MEMBER)                                                     \
    do {                                                                                        \
        ::hvr_bind::noteRow(NAME);                                                              \
        if (::hvr_bind::sameName(memberName, NAME)) {                                           \
            ::hvr_bind::assign<TYPE>(MEMBER, node, memberName, __FILE__, __func__, __LINE__);   \
            return true;                                                                        \
        }                                                                                       \
    } while (0)

// Answers "no handler" for another target (first line of onResolveCCBCCControlSelector).
#define HVR_BIND_SELECTOR_TARGET_CHECK()          \
    do {                                          \
        if (target != this) return {};            \
    } while (0)

// One handler row: selector name in the layout, member function (sender, control event) of this.
#define HVR_BIND_CONTROL_SELECTOR(NAME, METHOD)                                                 \
    do {                                                                                        \
        ::hvr_bind::noteRow(NAME);                                                              \
        if (::hvr_bind::sameName(selectorName, NAME))                                           \
            return [this](engine::Ref* sender, engine::Control::EventType event) {              \
                this->METHOD(sender, event);                                                    \
            };                                                                                  \
    } while (0)

// One handler row of onResolveCCBCCMenuItemSelector: member function (sender) of this.
#define HVR_BIND_MENU_SELECTOR(NAME, METHOD)                                                    \
    do {                                                                                        \
        ::hvr_bind::noteRow(NAME);                                                              \
        if (::hvr_bind::sameName(selectorName, NAME)) return [this](engine::Ref* sender) { this->METHOD(sender); }; \
    } while (0)
