/*
 * Translates Qt key events into macOS virtual key codes, modifier masks and key records, keeping
 * no state between calls. keyInfoOf builds the record and takes its code from macKeyCodeOf, which
 * prefers the physical key's scan code and turns to macKeyCodeForQtKey when that gives nothing.
 * The Qt-key route knows only what a key produces, so it assumes a US layout and needs the keypad
 * flag to tell the two digit blocks apart.
 */
#include "QtKeyTranslation.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "Shared/Bridge/MacKeyCodes.h"

namespace quorvel::kitbridge {
namespace {

namespace K = MacKeyCode;

// An empty result does not mean the key is unknown, only that it has no code of its own on the
// keypad. macKeyCodeForQtKey then goes on to the general tables, so Key_Left with the keypad flag
// still ends as leftArrow.
std::optional<int> keypadKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_0:
            return K::keypad0;
        case Qt::Key_1:
            return K::keypad1;
        case Qt::Key_2:
            return K::keypad2;
        case Qt::Key_3:
            return K::keypad3;
        case Qt::Key_4:
            return K::keypad4;
        case Qt::Key_5:
            return K::keypad5;
        case Qt::Key_6:
            return K::keypad6;
        case Qt::Key_7:
            return K::keypad7;
        case Qt::Key_8:
            return K::keypad8;
        case Qt::Key_9:
            return K::keypad9;
        // The decimal key types a comma in some layouts, so both characters lead to the same key.
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return K::keypadDecimal;
        case Qt::Key_Asterisk:
            return K::keypadMultiply;
        case Qt::Key_Plus:
            return K::keypadPlus;
        case Qt::Key_Minus:
            return K::keypadMinus;
        case Qt::Key_Slash:
            return K::keypadDivide;
        case Qt::Key_Equal:
            return K::keypadEquals;
        case Qt::Key_Enter:
        case Qt::Key_Return:
            return K::keypadEnter;
        case Qt::Key_NumLock:
        case Qt::Key_Clear:
            return K::keypadClear;
        default:
            return std::nullopt;
    }
}

// Letters in Qt key order (Qt::Key_A ... Qt::Key_Z are consecutive).
constexpr int letterKeyCodes[26] = {K::a, K::b, K::c, K::d, K::e, K::f, K::g, K::h, K::i,
                                    K::j, K::k, K::l, K::m, K::n, K::o, K::p, K::q, K::r,
                                    K::s, K::t, K::u, K::v, K::w, K::x, K::y, K::z};
// Indexed by the digit's value, so zero comes first although its key sits after nine: Qt::Key_7
// gives index 7, K::seven.
constexpr int digitKeyCodes[10] = {K::zero, K::one, K::two,   K::three, K::four,
                                   K::five, K::six, K::seven, K::eight, K::nine};
// The 20 entries match the F1 to F20 range test in macKeyCodeForQtKey; widening that test without
// adding entries here would read past the end.
constexpr int functionKeyCodes[20] = {K::f1,  K::f2,  K::f3,  K::f4,  K::f5,  K::f6,  K::f7,
                                      K::f8,  K::f9,  K::f10, K::f11, K::f12, K::f13, K::f14,
                                      K::f15, K::f16, K::f17, K::f18, K::f19, K::f20};

// Platforms whose native scan code is an XKB key code, and so names the physical key.
bool reportsXkbKeyCodes() {
    // The prefix test also accepts variants such as wayland-egl. On a platform not named here the
    // scan code is ignored and macKeyCodeOf uses the Qt key.
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb" || platform.startsWith(u"wayland") || platform == u"eglfs" ||
           platform == u"linuxfb" || platform == u"vkkhrdisplay";
}

}  // namespace

std::optional<ZentrikKeyModifier> modifierOfKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Shift:
            return ZentrikKeyModifier::shift;
        case Qt::Key_Control:
            return ZentrikKeyModifier::control;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return ZentrikKeyModifier::alt;
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
            return ZentrikKeyModifier::command;
        case Qt::Key_CapsLock:
            return ZentrikKeyModifier::capslock;
        default:
            return std::nullopt;
    }
}

// The keypad table has to come first because Qt gives keypad digits and operators the same key
// values as the main block: Key_5 is keypad5 (0x57) with the flag and five (0x17) without it.
std::optional<int> macKeyCodeForQtKey(int qtKey, bool keypad) {
    if (keypad) {
        if (const auto code = keypadKeyCode(qtKey)) {
            return code;
        }
    }
    // The range test keeps the index between 0 and 25. Key_C gives index 2 and so K::c, 0x08; the
    // table is needed because macOS codes do not follow the alphabet.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return letterKeyCodes[qtKey - Qt::Key_A];
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return digitKeyCodes[qtKey - Qt::Key_0];
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F20) {
        return functionKeyCodes[qtKey - Qt::Key_F1];
    }
    switch (qtKey) {
        // Shifted symbols sit on the key of their unshifted one (US layout).
        case Qt::Key_Exclam:
            return K::one;
        case Qt::Key_At:
            return K::two;
        case Qt::Key_NumberSign:
            return K::three;
        case Qt::Key_Dollar:
            return K::four;
        case Qt::Key_Percent:
            return K::five;
        case Qt::Key_AsciiCircum:
            return K::six;
        case Qt::Key_Ampersand:
            return K::seven;
        // A keypad asterisk has already returned from keypadKeyCode, so this one is Shift+8. The
        // plus sign below likewise means the shifted equal key.
        case Qt::Key_Asterisk:
            return K::eight;
        case Qt::Key_ParenLeft:
            return K::nine;
        case Qt::Key_ParenRight:
            return K::zero;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            return K::minus;
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return K::equal;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft:
            return K::leftBracket;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight:
            return K::rightBracket;
        case Qt::Key_Backslash:
        case Qt::Key_Bar:
            return K::backslash;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon:
            return K::semicolon;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl:
            return K::quote;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
            return K::grave;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return K::comma;
        case Qt::Key_Period:
        case Qt::Key_Greater:
            return K::period;
        case Qt::Key_Slash:
        case Qt::Key_Question:
            return K::slash;
        case Qt::Key_Space:
            return K::space;
        case Qt::Key_Return:
            return K::returnKey;
        case Qt::Key_Enter:
            return K::keypadEnter;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return K::tab;
        // The macOS key named delete erases backwards, so Backspace maps to it and Qt's Delete
        // becomes forwardDelete.
        case Qt::Key_Backspace:
            return K::deleteKey;
        case Qt::Key_Delete:
            return K::forwardDelete;
        case Qt::Key_Escape:
            return K::escape;
        case Qt::Key_Insert:
        case Qt::Key_Help:
            return K::help;
        case Qt::Key_Home:
            return K::home;
        case Qt::Key_End:
            return K::end;
        case Qt::Key_PageUp:
            return K::pageUp;
        case Qt::Key_PageDown:
            return K::pageDown;
        case Qt::Key_Left:
            return K::leftArrow;
        case Qt::Key_Right:
            return K::rightArrow;
        case Qt::Key_Up:
            return K::upArrow;
        case Qt::Key_Down:
            return K::downArrow;
        // Qt has one key value for both Shift keys and one for both Control keys, so this route
        // answers with the left one. The right-hand codes rightShift and rightControl come only
        // from the scan code.
        case Qt::Key_Shift:
            return K::shift;
        case Qt::Key_Control:
            return K::control;
        case Qt::Key_Alt:
            return K::option;
        case Qt::Key_AltGr:
            return K::rightOption;
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
            return K::command;
        case Qt::Key_Super_R:
            return K::rightCommand;
        case Qt::Key_CapsLock:
            return K::capsLock;
        case Qt::Key_Menu:
            return K::contextualMenu;
        case Qt::Key_NumLock:
        case Qt::Key_Clear:
            return K::keypadClear;
        // These three follow the same Mac extended keyboard positions as the Linux key table in
        // MacKeyCodes.cpp; change both together, or a key's code would depend on the route taken.
        case Qt::Key_Print:
            return K::f13;
        case Qt::Key_ScrollLock:
            return K::f14;
        case Qt::Key_Pause:
            return K::f15;
        case Qt::Key_VolumeUp:
            return K::volumeUp;
        case Qt::Key_VolumeDown:
            return K::volumeDown;
        case Qt::Key_VolumeMute:
            return K::mute;
        case Qt::Key_yen:
            return K::jisYen;
        case Qt::Key_Eisu_toggle:
        case Qt::Key_Muhenkan:
            return K::jisEisu;
        case Qt::Key_Kana_Lock:
        case Qt::Key_Henkan:
            return K::jisKana;
        default:
            return std::nullopt;
    }
}

// The scan code goes first because it does not change with the layout. On a French keyboard the
// key that types A has XKB code 24, Linux code 16 (KEY_Q), and gives q, 0x0C, the code of its
// position; its Qt key would give a, 0x00.
int macKeyCodeOf(const QKeyEvent& event) {
    if (event.nativeScanCode() != 0 && reportsXkbKeyCodes()) {
        // A scan code without a table row is not final: the Qt key below still gets its chance.
        if (const auto code =
                MacKeyCode::fromXkbKeyCode(static_cast<int>(event.nativeScanCode()))) {
            return *code;
        }
    }
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // The fallback must be unknown (-1) and not 0, since 0 is the valid code of the A key.
    return macKeyCodeForQtKey(event.key(), keypad).value_or(MacKeyCode::unknown);
}

ZentrikModifierFlags modifierFlagsOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    ZentrikModifierFlags flags = 0;
    const auto add = [&flags, modifiers](Qt::KeyboardModifier qtModifier,
                                         ZentrikKeyModifier modifier) {
        if (modifiers.testFlag(qtModifier)) {
            flags |= modifierMask(modifier);
        }
    };
    add(Qt::ShiftModifier, ZentrikKeyModifier::shift);
    add(Qt::ControlModifier, ZentrikKeyModifier::control);
    add(Qt::AltModifier, ZentrikKeyModifier::alt);
    // AltGr arrives as the group switch modifier and counts as alt, in line with modifierOfKey.
    // With Alt held as well, the same bits are simply set twice.
    add(Qt::GroupSwitchModifier, ZentrikKeyModifier::alt);
    add(Qt::MetaModifier, ZentrikKeyModifier::command);
    add(Qt::KeypadModifier, ZentrikKeyModifier::numericPad);
    return flags;
}

ZentrikAppKitKeyInfo keyInfoOf(const QKeyEvent& event) {
    ZentrikAppKitKeyInfo info;
    info.isKeyUp = event.type() == QEvent::KeyRelease;
    info.keyCode = macKeyCodeOf(event);
    const QString text = event.text();
    // Keys that type nothing, such as arrows or Shift, leave the characters at the record's
    // default.
    if (!text.isEmpty()) {
        info.characters = text.toStdString();
    }
    const int key = event.key();
    // Qt reports a letter key as its capital whether or not Shift is held, so the lower-case form
    // is computed: Key_C is 'a' + 2, "c". Ctrl+C also gives "c" here, while its text is usually a
    // control character.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        info.charactersIgnoringModifiers =
            std::string(1, static_cast<char>('a' + (key - Qt::Key_A)));
    } else if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        // Qt's key values in this range equal the ASCII codes, so Key_Slash (0x2F) becomes "/".
        // Letters lie in the range too and must be caught above, or they would come out as
        // capitals.
        info.charactersIgnoringModifiers = std::string(1, static_cast<char>(key));
    } else if (!text.isEmpty()) {
        // Keys beyond ASCII, such as an accented letter, have no such shortcut and reuse the typed
        // text.
        info.charactersIgnoringModifiers = info.characters;
    }
    return info;
}

}  // namespace quorvel::kitbridge
