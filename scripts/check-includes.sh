#!/usr/bin/env bash
# Fails on an include against the folder directions of the README ("Include directions") that is
# not listed in scripts/include-allow.txt, and on a listed line that is malformed, repeated or no
# longer needed. Prints each pair with the direction it breaks.
#
#   scripts/check-includes.sh [ROOT]      (ROOT: the tree to check, this checkout by default)
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"
allow=scripts/include-allow.txt
[ -f "$allow" ] || allow=/dev/null

# Every file an include may name, then the sources whose includes are checked.
known=$(mktemp)
trap 'rm -f "$known"' EXIT
find Classes engine host -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \
    -o -name '*.c' -o -name '*.inl' \) 2>/dev/null | LC_ALL=C sort >"$known"
mapfile -t sources < <(grep -E '^(Classes|engine)/' "$known")

awk -v known="$known" -v allow="$allow" '
function dirOf(p) { if (p !~ /\//) return "."; sub(/\/[^\/]*$/, "", p); return p }
function normal(p,    n, parts, out, depth, i) {
    n = split(p, parts, "/"); depth = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == ".." && depth > 0 && out[depth] != "..") { depth--; continue }
        out[++depth] = parts[i]
    }
    p = ""
    for (i = 1; i <= depth; i++) p = p (i > 1 ? "/" : "") out[i]
    return p
}
# The file an include names, searched as the compiler does: beside the including file for a
# quoted name, then the include folders of its target (Classes/ before engine/). An engine file
# also looks into Classes/ and host/, to name what it must not reach.
function resolve(src, name, quoted,    c, tree, n, dirs, i) {
    if (quoted) { c = normal(dirOf(src) "/" name); if (c in exists) return c }
    tree = src; sub(/\/.*/, "", tree)
    n = split(tree == "engine" ? "engine Classes host" : "Classes engine", dirs, " ")
    for (i = 1; i <= n; i++) { c = normal(dirs[i] "/" name); if (c in exists) return c }
    return ""
}
function inClasses(p) { return substr(p, 9) }
# The layer of a file below Classes/.
function layer(p,    r, base) {
    if (p ~ /^engine\//) return "engine"
    if (p !~ /^Classes\//) return "outside"
    r = inClasses(p)
    if (r !~ /\//) return (r ~ /^(AppDelegate|HVRNatives)\./) ? "top" : "unplaced"
    if (r ~ /^controller\/HVRLocalController\./) return "data"
    if (r ~ /^Ext\/GUI\//) return "gui"
    if (r ~ /^(model|Ext)\//) return "data"
    if (r ~ /^(controller|command)\//) return "control"
    if (r ~ /^scene\//) { base = r; sub(/.*\//, "", base); return (base ~ /(Controller|Manager)\.[^.]*$/) ? "control" : "scene" }
    if (r ~ /^view\//) return "view"
    return "unplaced"
}
function problem(text) { print text; ++problems }
BEGIN {
    while ((getline line < known) > 0) exists[line] = 1
    rank["engine"] = 0; rank["data"] = 1; rank["gui"] = 2; rank["control"] = 3; rank["view"] = 4
    rank["scene"] = 5; rank["top"] = 6
    title["data"] = "the data layer (model/, Ext/, controller/HVRLocalController)"
    title["gui"] = "the widgets (Ext/GUI/)"
    title["control"] = "the controller layer (controller/, command/, the scene folders\047 controllers)"
    title["view"] = "the views (view/)"
    title["scene"] = "the scenes (scene/)"
    title["top"] = "the start-up (AppDelegate, HVRNatives)"
    login["Ext/HVRCommonUtilsLogin.cpp"] = 1; login["Ext/HVRCommonUtilsConfig.cpp"] = 1
    login["Ext/HVRCommonUtilsActivity.cpp"] = 1
    opener["controller/HVRSceneController.cpp"] = 1; opener["controller/HVRDialogController.cpp"] = 1
    while ((getline line < allow) > 0) {
        ++allowLine
        if (line ~ /^[ \t]*(#|$)/) continue
        n = split(line, f)
        if (n < 4 || f[2] != "->") {
            problem(allow ":" allowLine ": not \"from -> to  reason\" (paths below Classes/, then the behaviour that needs the include)")
            continue
        }
        key = f[1] " -> " f[3]
        if (key in listed) { problem(allow ":" allowLine ": " key " is listed already (line " listed[key] ")"); continue }
        listed[key] = allowLine; order[++listedCount] = key
    }
}
FNR == 1 { ++files }
/JNIEXPORT/ { jni[FILENAME] = 1 }
/^[ \t]*#[ \t]*include[ \t]*["<]/ {
    s = $0; sub(/^[ \t]*#[ \t]*include[ \t]*/, "", s)
    quoted = substr(s, 1, 1) == "\""; s = substr(s, 2)
    e = index(s, quoted ? "\"" : ">")
    if (e == 0) next
    ++count; incFile[count] = FILENAME; incLine[count] = FNR; incName[count] = substr(s, 1, e - 1)
    incQuoted[count] = quoted
}
END {
    for (k = 1; k <= count; k++) {
        src = incFile[k]; target = resolve(src, incName[k], incQuoted[k])
        if (target == "" || target == src) continue
        where = src ":" incLine[k] ": \"" incName[k] "\""
        from = layer(src); to = layer(target)
        if (from == "engine") {
            if (to != "engine") problem(where " (" target "): engine/ includes only engine/")
            continue
        }
        if (to == "engine") continue
        if (to == "outside") { problem(where " (" target "): Classes/ includes only Classes/ and engine/"); continue }
        if (from == "unplaced" || to == "unplaced") {
            folder = inClasses(from == "unplaced" ? src : target); sub(/\/[^\/]*$/, "", folder)
            if (!(folder in unplaced)) problem("Classes/" folder ": a folder without a place in the include directions (README, scripts/check-includes.sh)")
            unplaced[folder] = 1
            continue
        }
        rel = inClasses(src)
        ok = rank[to] <= rank[from]
        if (!ok && (rel in login) && to != "top") ok = 1
        if (!ok && (src in jni) && from == "data" && rank[to] <= rank["control"]) ok = 1
        if (!ok && (rel in opener) && (to == "view" || to == "scene")) ok = 1
        key = rel " -> " inClasses(target)
        if (ok) { if (key in listed) needless[key] = 1; continue }
        if (key in listed) { used[key] = 1; continue }
        if (to == "top") rule = "nothing in Classes/ includes " title["top"]
        else rule = title[from] " may not include " title[to]
        problem(where " (" target "): " rule)
        ++unlisted
    }
    for (i = 1; i <= listedCount; i++) {
        key = order[i]
        if (key in used) continue
        if (key in needless) problem(allow ":" listed[key] ": " key " follows the directions now; remove the line")
        else problem(allow ":" listed[key] ": no include " key " any more; remove the line")
    }
    if (unlisted) print "An include against the directions: remove it, forward-declare, move the code to its layer, or list \"from -> to  reason\" in scripts/include-allow.txt (README, Include directions)."
    if (problems) exit 1
    printf "check-includes: %d includes in %d files follow the directions (%d listed exceptions)\n", count, files, listedCount
}
' "${sources[@]}"
