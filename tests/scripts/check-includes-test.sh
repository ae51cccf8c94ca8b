#!/usr/bin/env bash
# scripts/check-includes.sh passes on the tree, and on a copy of it catches each include against
# the folder directions that is not listed, keeps the allow-list honest and places new folders.
#   tests/scripts/check-includes-test.sh SOURCE_DIR
set -uo pipefail
source_dir="$(cd "${1:-$(dirname "$0")/../..}" && pwd)"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! out=$("$source_dir/scripts/check-includes.sh" "$source_dir" 2>&1); then fail "the tree itself: $out"; fi

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/scripts"
cp -r "$source_dir/Classes" "$source_dir/engine" "$source_dir/host" "$copy/"
cp "$source_dir/scripts/check-includes.sh" "$copy/scripts/"
allow="$copy/scripts/include-allow.txt"
cp "$source_dir/scripts/include-allow.txt" "$allow" 2>/dev/null || : >"$allow"
cp "$allow" "$copy/allow.orig"
# One header to include in each layer.
for target in model/HVRProbeRecord.h Ext/HVRProbeHelper.h Ext/GUI/HVRProbeWidget.h controller/HVRProbeController.h \
    command/HVRProbeCommand.h view/dialog/HVRProbeDlg.h scene/world/HVRProbeScene.h \
    scene/world/HVRProbeWorldController.h; do
    echo '#pragma once' >"$copy/Classes/$target"
done

# Writes the probe file, and the allow-list lines after "--", runs the checker on the copy and
# compares its status and output; the copy is restored after.
#   check NAME pass|fail TEXT-IN-OUTPUT FILE LINE... [-- ALLOW-LINE...]
check() {
    local name=$1 expect=$2 text=$3 file=$4
    shift 4
    local lines=() status=0
    while [ $# -gt 0 ] && [ "$1" != -- ]; do lines+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    mkdir -p "$copy/$(dirname "$file")"
    [ ${#lines[@]} -gt 0 ] && printf '%s\n' "${lines[@]}" >"$copy/$file"
    [ $# -gt 0 ] && printf '%s\n' "$@" >>"$allow"
    out=$("$copy/scripts/check-includes.sh" "$copy" 2>&1) || status=$?
    rm -f "$copy/$file"
    cp "$copy/allow.orig" "$allow"
    if [ "$expect" = pass ] && [ $status -ne 0 ]; then fail "$name: refused: $out"; return; fi
    if [ "$expect" = fail ] && [ $status -eq 0 ]; then fail "$name: passed: $out"; return; fi
    case "$out" in *"$text"*) ;; *) fail "$name: no \"$text\" in: $out" ;; esac
}
jni='extern "C" JNIEXPORT void JNICALL Java_probe(JNIEnv*, jclass) {}'
ok='follow the directions'

# The directions.
check "a record including a scene" fail \
    'Classes/model/HVRIncludeProbe.cpp:2: "scene/world/HVRProbeScene.h" (Classes/scene/world/HVRProbeScene.h): the data layer (model/, Ext/, controller/HVRLocalController) may not include the scenes (scene/)' \
    Classes/model/HVRIncludeProbe.cpp '#include <string>' '#include "scene/world/HVRProbeScene.h"'
check "a record including a scene by a relative path" fail 'may not include the scenes (scene/)' \
    Classes/model/HVRIncludeProbe.cpp '#include "../scene/world/HVRProbeScene.h"'
check "a record including a scene folder's controller" fail 'may not include the controller layer' \
    Classes/model/HVRIncludeProbe.cpp '#include "scene/world/HVRProbeWorldController.h"'
check "a record including helpers, records and the text table" pass "$ok" Classes/model/HVRIncludeProbe.cpp \
    '#include "Ext/HVRProbeHelper.h"' '#include "model/HVRProbeRecord.h"' '#include "controller/HVRLocalController.h"'
check "a helper including a record" pass "$ok" Classes/Ext/HVRIncludeProbe.cpp '#include "model/HVRProbeRecord.h"'
check "a record including a widget" fail 'the data layer (model/, Ext/, controller/HVRLocalController) may not include the widgets' \
    Classes/model/HVRIncludeProbe.cpp '#include "Ext/GUI/HVRProbeWidget.h"'
check "a helper including a controller" fail 'Classes/Ext/HVRIncludeProbe.cpp:1: "controller/HVRProbeController.h"' \
    Classes/Ext/HVRIncludeProbe.cpp '#include "controller/HVRProbeController.h"'
check "a JNI bridge including a controller and a command" pass "$ok" Classes/Ext/HVRIncludeProbe.cpp \
    '#include "controller/HVRProbeController.h"' '#include "command/HVRProbeCommand.h"' "$jni"
check "a JNI bridge including a view" fail 'may not include the views (view/)' Classes/Ext/HVRIncludeProbe.cpp \
    '#include "view/dialog/HVRProbeDlg.h"' "$jni"
check "a widget including a controller" fail 'the widgets (Ext/GUI/) may not include the controller layer' \
    Classes/Ext/GUI/HVRIncludeProbe.cpp '#include "controller/HVRProbeController.h"'
check "a controller including commands, widgets and a scene folder's controller" pass "$ok" \
    Classes/controller/HVRIncludeProbe.cpp '#include "command/HVRProbeCommand.h"' '#include "Ext/GUI/HVRProbeWidget.h"' \
    '#include "scene/world/HVRProbeWorldController.h"'
check "a command including a controller" pass "$ok" Classes/command/HVRIncludeProbe.cpp \
    '#include "controller/HVRProbeController.h"'
check "a command including a dialog" fail \
    "the controller layer (controller/, command/, the scene folders' controllers) may not include the views (view/)" \
    Classes/command/HVRIncludeProbe.cpp '#include "view/dialog/HVRProbeDlg.h"'
check "a view including a scene" fail 'the views (view/) may not include the scenes (scene/)' \
    Classes/view/dialog/HVRIncludeProbe.cpp '#include "scene/world/HVRProbeScene.h"'
check "a scene including a view and a controller" pass "$ok" Classes/scene/world/HVRIncludeProbe.cpp \
    '#include "view/dialog/HVRProbeDlg.h"' '#include "controller/HVRProbeController.h"'
check "a scene including the start-up" fail 'nothing in Classes/ includes the start-up' \
    Classes/scene/HVRIncludeProbe.cpp '#include "AppDelegate.h"'
check "the engine including the game" fail \
    'engine/base/HVRIncludeProbe.cpp:2: "Ext/HVRProbeHelper.h" (Classes/Ext/HVRProbeHelper.h): engine/ includes only engine/' \
    engine/base/HVRIncludeProbe.cpp '#include "base/Ref.h"' '#include "Ext/HVRProbeHelper.h"'
check "a folder without a place" fail 'Classes/misc: a folder without a place' \
    Classes/misc/HVRIncludeProbe.cpp '#include "model/HVRProbeRecord.h"'

# The allow-list: a listed pair passes; a line without its reason, a second line for a pair, and a
# line for an include that is gone or follows the directions fail.
listed='model/HVRIncludeProbe.cpp -> scene/world/HVRProbeScene.h  the probe shows the world scene'
probe='#include "scene/world/HVRProbeScene.h"'
check "a listed pair" pass "$ok" Classes/model/HVRIncludeProbe.cpp "$probe" -- "$listed"
check "a line without a reason" fail 'not "from -> to  reason"' Classes/model/HVRIncludeProbe.cpp "$probe" -- \
    'model/HVRIncludeProbe.cpp -> scene/world/HVRProbeScene.h'
check "a pair listed twice" fail 'model/HVRIncludeProbe.cpp -> scene/world/HVRProbeScene.h is listed already' \
    Classes/model/HVRIncludeProbe.cpp "$probe" -- "$listed" "$listed"
check "a line for an include that is gone" fail \
    'no include model/HVRIncludeProbe.cpp -> scene/world/HVRProbeScene.h any more; remove the line' \
    Classes/model/HVRIncludeProbe.cpp -- "$listed"
check "a line for an include that follows the directions" fail \
    'model/HVRIncludeProbe.cpp -> Ext/HVRProbeHelper.h follows the directions now; remove the line' \
    Classes/model/HVRIncludeProbe.cpp '#include "Ext/HVRProbeHelper.h"' -- \
    'model/HVRIncludeProbe.cpp -> Ext/HVRProbeHelper.h  records use the helpers'

if [ $failures -ne 0 ]; then echo "$failures failed"; exit 1; fi
echo "check-includes: all cases pass"
