#pragma once

#include "Engine.h"

// Loads the layout "ccbi/<name>" (".ccbi" added when missing; an absolute path is used as it
// stands), binds the owner's members and handlers through its MemberVariableAssigner and
// SelectorResolver, gives an HVRAniNode or HVRAniLayer owner the layout's animation manager
// (null after a failed load), and adds the root to the parent when there is one. The first call
// registers the program's layout classes ("HVRModelLayer", "HVRModelLayerColor", "HVRLabel",
// "HVRLabelBMFont", "HVRLabelTTF", "CCEditBox") with the process-wide loader library.
// Returns the root (autoreleased when not added), or null. `flag` has no effect.
engine::Node* CCBLoadFile(const char* name, engine::Node* parent, engine::Ref* owner, bool flag = false);

// Whether CCBLoadFile has registered the program's layout classes.
bool CCBLoadersRegistered();

// Puts a translated text on a fixed button: the title of every state becomes the text, and the
// normal state's title label gets a font size that fits the text into the button's preferred size
// times the factors (or, with scaleByFactorsOnly, the base size times the smaller factor),
// never above kMaxButtonTitleFontSize. A null or empty text empties the normal title; factors
// whose area is zero or negative stop there.
constexpr int kMaxButtonTitleFontSize = 26;
void setButtonTitle(engine::ControlButton* button, const char* text, float widthFactor = 1,
                    float heightFactor = 1, bool scaleByFactorsOnly = false);
