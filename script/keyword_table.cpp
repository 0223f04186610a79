/*
 * Maps script spellings to token kinds and token kinds back to display text, both from the one
 * kind table. KeywordTable builds a single shared hash table by inserting every spelling of every
 * row. Lookups are either exact or case-folded to upper case. TokenKindName reads a display array
 * filled from the same rows and falls back to the kind's number when a kind has no row.
 */
#include "script/keyword_table.h"

#include <array>
#include <cstdio>

#include "script/token_kind.h"

namespace {

// A kind with no spellings is never produced by keyword lookup but still has display text in
// listings.
struct KindRow {
    int32_t kind;
    const char* display;
    // Spellings are upper-case literals; the hash slots keep views of them, which stay valid
    // because string literals last for the whole program.
    std::initializer_list<const char*> spellings;
};

// The kind table: display text and every spelling that scans to the kind.
const KindRow kKindRows[] = {
    {0, "EOF", {}},
    {1, "ERROR", {}},
    {2, "ID", {}},
    {3, "STRING", {}},
    {4, "INT", {}},
    {5, ",", {","}},
    {6, ":", {":"}},
    {7, ";", {";"}},
    {8, "( ", {"("}},
    {9, ")", {")"}},
    {10, "[", {"["}},
    {11, "]", {"]"}},
    {12, "{", {"{"}},
    {13, "}", {"}"}},
    {14, ".", {"."}},
    {15, "+", {"+"}},
    {16, "-", {"-"}},
    {17, "*", {"*"}},
    {18, "/", {"/"}},
    {19, "==", {"=="}},
    {20, "!=", {"!=", "<>"}},
    {21, "<", {"<"}},
    {22, "<=", {"<="}},
    {23, ">", {">"}},
    {24, ">=", {">="}},
    {25, "AND", {"&"}},
    {26, "|", {"|"}},
    {27, "=", {"=", ":="}},
    {28, "ARRAY", {}},
    {29, "IF", {}},
    {30, "THEN", {}},
    {31, "ELSE", {}},
    {32, "WHILE", {}},
    {33, "FOR", {}},
    {34, "TO", {}},
    {35, "DO", {"DO"}},
    {36, "LET", {}},
    {37, "IN", {}},
    {38, "\nEnd", {"END"}},
    {39, "OF", {}},
    {40, "BREAK", {}},
    {41, "NIL", {}},
    {42, "FUNCTION", {}},
    {43, "VAR", {}},
    {44, "TYPE", {"TYPE"}},
    {45, "APP", {"APP", "APPLICATION"}},
    {46, "NAME", {"NAME"}},
    {47, "LEARN", {"LEARN"}},
    {48, "MEDIA", {"MEDIA"}},
    {49, "FRAME", {"FRAME"}},
    {50, "SIZE", {"SIZE"}},
    {51, "POSITION", {"POSITION", "POS"}},
    {52, "BACKGROUND", {"BACKGROUND"}},
    {53, "SCENE", {"SCENE"}},
    {54, "BUTTON", {"BUTTON"}},
    {55, "ANIM", {"ANIMATION", "ANIM"}},
    {56, "SOURCE", {"SOURCE", "SRC"}},
    {57, "FILE", {"FILE"}},
    {58, "SOUND", {"SOUND"}},
    {59, "IMAGE", {"IMAGE"}},
    {60, "COLOUR", {"COLOR", "COLOUR"}},
    {62, "SQUARE", {"SQUARE"}},
    {63, "OVAL", {"OVAL"}},
    {64, "ROUND", {"ROUND"}},
    {66, "SYNC", {"SYNC"}},
    {67, "ASYNC", {"ASYNC"}},
    {68, "CLICK", {"CLICK"}},
    {70, "DoHalt", {"DOHALT"}},
    {71, "DoRewind", {"DOREWIND"}},
    {72, "SCALE", {"SCALE"}},
    {73, "ignore", {"IGNORE"}},
    {75, "RETURN", {"RETURN"}},
    {76, "CONTINUE", {"CONTINUE"}},
    {77, "ACTION", {"ACTION"}},
    {78,
     "Remove",
     {"REMOVE", "KILL", "KILLANIM", "KILLSOUND", "KILLBUTTON", "KILLTEXT", "KILLFRAME", "KILLIMAGE",
      "KILLSCENE"}},
    {79, "DoSound", {"DOSOUND"}},
    {80, "DoScene", {"DOSCENE"}},
    {81, "Wait", {"WAIT"}},
    {82, "DoImage", {"DOIMAGE"}},
    {83, "DoAnim", {"DOANIM"}},
    {85, "ROLL", {"ROLL", "ROLLOVER"}},
    {86, "ACTIVE", {"ACTIVE"}},
    {87, "TRANSPARENT", {"TRANS", "TRANSPARENT"}},
    {88, "Pause", {"PAUSE"}},
    {89, "PAGE", {"PAGE"}},
    {90, "DoPage", {"DOPAGE"}},
    {91, "CLICKSOUND", {"CLICKSOUND"}},
    {92, "COMMAND", {"COMMAND"}},
    {93, "STATE", {"STATE"}},
    {94, "Set", {"SET"}},
    {95, "SquareExit", {"SQUAREEXIT"}},
    {96, "OvalExit", {"OVALEXIT"}},
    {97, "RoundExit", {"ROUNDEXIT"}},
    {98, "SquareNext", {"SQUARENEXT"}},
    {99, "OvalNext", {"OVALNEXT"}},
    {100, "RoundNext", {"ROUNDNEXT"}},
    {101, "SquareBlank", {"SQUAREBLANK"}},
    {102, "OvalBlank", {"OVALBLANK"}},
    {103, "RoundBlank", {"ROUNDBLANK"}},
    {104, "SquareAgain", {"SQUAREAGAIN"}},
    {105, "RoundAgain", {"ROUNDAGAIN"}},
    {106, "OvalAgain", {"OVALAGAIN"}},
    {113, "SquareReturn", {"SQUARERETURN"}},
    {114, "OvalReturn", {"OVALRETURN"}},
    {115, "RoundReturn", {"ROUNDRETURN"}},
    {116, "SquareBack", {"SQUAREBACK"}},
    {117, "OvalBack", {"OVALBACK"}},
    {118, "RoundBack", {"ROUNDBACK"}},
    {119, "DoVideo", {"DOVIDEO"}},
    {120, "PROGRAM", {"PROGRAM"}},
    {121, "PARAMETER", {"PARAMETER"}},
    {122, "DoProgram", {"RUN", "DOPROGRAM"}},
    {123, "AUTO", {"AUTO"}},
    {124, "on", {"ON", "YES", "OK", "TRUE"}},
    {125, "off", {"OFF", "NO", "CANCEL", "FALSE"}},
    {126, "STAY", {"STAY"}},
    {127, "LOOP", {"LOOP"}},
    {129, "SquareQuit", {"SQUAREQUIT"}},
    {130, "OvalQuit", {"OVALQUIT"}},
    {131, "RoundQuit", {"ROUNDQUIT"}},
    {132, "none", {"NONE"}},
    {134, "TIMING", {"TIMING"}},
    {135, "EFFECT", {"EFFECT"}},
    {136, "SlowDissolve", {"SLOWDISSOLVE"}},
    {137, "SlowBlindVertical", {"SLOWBLINDVERTICAL"}},
    {138, "SlowBlindHorizontal", {"SLOWBLINDHORIZONTAL"}},
    {139, "SlowWipeLeft", {"SLOWWIPELEFT"}},
    {140, "SlowWipeRight", {"SLOWWIPERIGHT"}},
    {141, "SlowWipeUp", {"SLOWWIPEUP"}},
    {142, "SlowWipeDown", {"SLOWWIPEDOWN"}},
    {143, "SlowIrisClose", {"SLOWIRISCLOSE"}},
    {144, "SlowIrisOpen", {"SLOWIRISOPEN"}},
    {145, "SlowSlideLeft", {"SLOWSLIDELEFT"}},
    {146, "SlowSlideRight", {"SLOWSLIDERIGHT"}},
    {147, "SlowSlideUp", {"SLOWSLIDEUP"}},
    {148, "SlowSlideDown", {"SLOWSLIDEDOWN", "SLOWEFFECT"}},
    {149, "FastWipeRight", {"FASTWIPERIGHT"}},
    {150, "FastWipeUp", {"FASTWIPEUP"}},
    {151, "FastWipeDown", {"FASTWIPEDOWN"}},
    {152, "FastIrisClose", {"FASTIRISCLOSE"}},
    {153, "FastIrisOpen", {"FASTIRISOPEN"}},
    {154, "FastSlideLeft", {"FASTSLIDELEFT"}},
    {155, "FastSlideRight", {"FASTSLIDERIGHT"}},
    {156, "FastSlideUp", {"FASTSLIDEUP"}},
    {157, "FastSlideDown", {"FASTSLIDEDOWN"}},
    {158, "FastDissolve", {"FASTDISSOLVE"}},
    {159, "FastBlindVertical", {"FASTBLINDVERTICAL"}},
    {160, "FastBlindHorizontal", {"FASTBLINDHORIZONTAL"}},
    {161, "FastWipeLeft", {"FASTWIPELEFT"}},
    {162, "PEN", {"PEN"}},
    {163, "COMMENT", {"COMMENT"}},
    {164, "VERSION", {"VERSION"}},
    {165, "SquareBullet", {"SQUAREBULLET"}},
    {166, "RoundBullet", {"ROUNDBULLET"}},
    {167, "OvalBullet", {"OVALBULLET"}},
    {168, "TEXT", {"TEXT"}},
    {169, "TEXTSTYLE", {"TEXTSTYLE"}},
    {170, "TEXTSIZE", {"TEXTSIZE"}},
    {171, "BOLD", {"BOLD"}},
    {172, "ITALIC", {"ITALIC"}},
    {173, "UNDERLINE", {"UNDERLINE"}},
    {174, "STRIKETHROUGH", {"STRIKETHROUGH"}},
    {175, "FONT", {"FONT"}},
    {176, "RIGHT", {"RIGHT"}},
    {177, "LEFT", {"LEFT"}},
    {178, "CENTER", {"CENTER", "CENTRE"}},
    {179, "ALIGN", {"ALIGN", "HALIGN"}},
    {180, "VALIGN", {"VALIGN"}},
    {181, "AUTOHEIGHT", {"AUTOHEIGHT"}},
    {182, "BLACKOUT", {"BLACKOUT"}},
    {183, "TOP", {"TOP"}},
    {184, "BOTTOM", {"BOTTOM"}},
    {185, "ROLLACTION", {"ROLLACTION"}},
    {186, "BROWSER", {"BROWSER", "HTML"}},
    {187, "DoBrowser", {"DOBROWSER"}},
    {189, "AUTHOR", {"AUTHOR"}},
    {190, "PRELOAD", {"PRELOAD"}},
    {191, "DoBrowserBack", {"DOBROWSERBACK"}},
    {192, "DoBrowserForward", {"DOBROWSERFORWARD"}},
    {193, "DoBrowserHome", {"DOBROWSERHOME"}},
    {194, "SCROLL", {"SCROLL"}},
    {195, "DoBrowserBrowse", {"DOBROWSERBROWSE"}},
    {196, "DoBrowserRefresh", {"DOBROWSERREFRESH"}},
    {197, "DoBrowserStop", {"DOBROWSERSTOP"}},
    {198, "DoTextbox", {"DOTEXTBOX"}},
    {199, "GROUP", {"GROUP"}},
    {200, "plain", {"PLAIN"}},
    {201, "STYLE", {"STYLE"}},
    {202, "simple", {"SIMPLE"}},
    {203, "DoDrag", {"DODRAG"}},
    {204, "DoRandomImage", {"DORANDOMIMAGE"}},
    {205, "TEXTBOX", {"TEXTBOX"}},
};

// This must be at least the largest kind in kKindRows, because MakeDisplayTable indexes by kind
// without a range check.
constexpr int32_t kLastKind = Kind::Textbox;

// ASCII letters only; every other byte, including bytes above 127, passes through unchanged.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// FNV-1a: cheap for the short words of a script, and it spreads the spellings well. With fold
// set, the hash is that of the upper-case text.
template <bool fold>
uint32_t HashSpelling(std::string_view s) {
    // These are the standard 32-bit FNV offset basis and prime; the empty string hashes to the
    // basis itself.
    uint32_t h = 2166136261u;
    // The unsigned char cast keeps bytes above 127 from sign-extending into the xor. With fold
    // set, "pos" and "POS" feed identical bytes and so hash alike.
    for (char c : s) h = (h ^ static_cast<unsigned char>(fold ? Upper(c) : c)) * 16777619u;
    return h;
}

// Whether word, taken as upper case, is the spelling (which is upper case).
bool EqualFolded(std::string_view word, std::string_view spelling) {
    // Only word is folded and spelling is compared as stored, so a spelling that is not upper case
    // could never match here. For example, "Pos" folds to "POS" and matches.
    if (word.size() != spelling.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (Upper(word[i]) != spelling[i]) return false;
    return true;
}

// Kinds with no row, such as 61 or 74, stay null in the value-initialized array; TokenKindName
// checks for null before using an entry.
std::array<const char*, kLastKind + 1> MakeDisplayTable() {
    std::array<const char*, kLastKind + 1> table{};
    for (const KindRow& row : kKindRows) table[row.kind] = row.display;
    return table;
}

const std::array<const char*, kLastKind + 1> kDisplay = MakeDisplayTable();

}  // namespace

// Open addressing with linear probing in a table kept at most a quarter full, so a lookup is
// nearly always one probe.
struct KeywordTable::Impl {
    // Lookup stops only at an empty slot or a match, so its probing ends only while at least one
    // slot stays free.
    static constexpr uint32_t kSlots = 1024;
    struct Slot {
        // An empty view marks a free slot, and no spelling in the table is empty.
        std::string_view spelling;  // the literals of the kind table; empty for a free slot
        int32_t kind = 0;
    };
    std::array<Slot, kSlots> slots{};
    size_t count = 0;

    // Inserting the same spelling twice overwrites the kind in place, and count grows only when a
    // free slot is taken. A spelling listed under two rows would therefore keep the later row's
    // kind.
    void Insert(std::string_view spelling, int32_t kind) {
        // Probing starts at the hash modulo 1024 and steps one slot at a time, wrapping from 1023
        // back to 0.
        for (uint32_t i = HashSpelling<false>(spelling) % kSlots;; i = (i + 1) % kSlots) {
            if (slots[i].spelling.empty() || slots[i].spelling == spelling) {
                if (slots[i].spelling.empty()) ++count;
                slots[i] = {spelling, kind};
                return;
            }
        }
    }
    template <bool fold>
    const Slot* Lookup(std::string_view spelling) const {
        // An empty word is refused at once, since it can equal no spelling.
        if (spelling.empty()) return nullptr;
        for (uint32_t i = HashSpelling<fold>(spelling) % kSlots;; i = (i + 1) % kSlots) {
            if (slots[i].spelling.empty()) return nullptr;
            if (fold ? EqualFolded(spelling, slots[i].spelling) : slots[i].spelling == spelling)
                return &slots[i];
        }
    }
};

// Rows are inserted in table order, so a repeated spelling ends with the kind of its last row.
KeywordTable::KeywordTable() : impl_(std::make_unique<Impl>()) {
    for (const KindRow& row : kKindRows)
        for (const char* spelling : row.spellings) impl_->Insert(spelling, row.kind);
}

KeywordTable::~KeywordTable() = default;

// Built on the first call; the language runs a function-local static's initializer once, even when
// several threads make that first call together.
const KeywordTable& KeywordTable::Instance() {
    static const KeywordTable table;
    return table;
}

// Case-sensitive: "POS" gives 51, while "pos" gives nothing.
std::optional<int32_t> KeywordTable::Find(std::string_view spelling) const {
    const Impl::Slot* slot = impl_->Lookup<false>(spelling);
    if (!slot) return std::nullopt;
    return slot->kind;
}

// Case-insensitive: "colour" gives 60 and "Centre" gives 178.
std::optional<int32_t> KeywordTable::FindFolded(std::string_view word) const {
    const Impl::Slot* slot = impl_->Lookup<true>(word);
    if (!slot) return std::nullopt;
    return slot->kind;
}

// Counts distinct spellings, not rows; a row such as 51 contributes two.
size_t KeywordTable::Count() const { return impl_->count; }

// Inside a command section, Scene, Button and Click get their own display text instead of the
// table's. Any other kind, or the same kinds outside a command section, use the table. A kind with
// no row, such as 61 or -1, gives "ID=61" or "ID=-1".
std::string TokenKindName(int32_t kind, bool commandSection) {
    if (commandSection) {
        if (kind == Kind::Scene) return "\n\nScene";
        if (kind == Kind::Button) return "Button";
        if (kind == Kind::Click) return "Click";
    }
    // The range check comes before indexing, so negative or too-large kinds never reach kDisplay.
    if (kind >= 0 && kind <= kLastKind && kDisplay[kind] != nullptr) return kDisplay[kind];
    // 24 bytes hold "ID=", the longest 32-bit int at 11 characters, and the terminator.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "ID=%d", kind);
    return buffer;
}
