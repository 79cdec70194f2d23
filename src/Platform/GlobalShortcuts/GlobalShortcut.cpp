/*
 * Checks, stores and prints one key with its modifiers. isValid is the gate that fromStoredText
 * applies after parsing what toStoredText wrote, while displayText joins the two static text
 * helpers, which also work alone for a half-typed shortcut.
 */
#include "Platform/GlobalShortcuts/GlobalShortcut.h"

#include <QKeySequence>

#include <nlohmann/json.hpp>

namespace vantle {

bool GlobalShortcut::isValid() const
{
    switch (key) {
    case 0:
    case Qt::Key_unknown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return false;
    default:
        break;
    }
    // One foreign bit, such as the keypad modifier, makes the whole shortcut invalid; nothing is
    // masked here.
    return key > 0 && (modifiers & ~kAllowedModifiers) == Qt::NoModifier;
}

QString GlobalShortcut::toStoredText() const
{
    nlohmann::json object = nlohmann::json::object();
    object["key"] = key;
    object["modifiers"] = int(modifiers.toInt());
    return QString::fromStdString(object.dump());
}

std::optional<GlobalShortcut> GlobalShortcut::fromStoredText(const QString& text)
{
    // With exceptions off, broken JSON yields a discarded value, which is not an object and so
    // ends at the next check.
    const nlohmann::json object = nlohmann::json::parse(text.toStdString(), nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    const auto key = object.find("key");
    const auto modifiers = object.find("modifiers");
    if (key == object.end() || modifiers == object.end() || !key->is_number_integer() || !modifiers->is_number_integer())
        return std::nullopt;
    // Read as 64 bits so that the range is checked before narrowing: 4294967297 would otherwise
    // turn into key 1 and pass.
    const auto keyValue = key->get<std::int64_t>();
    const auto modifierValue = modifiers->get<std::int64_t>();
    if (keyValue <= 0 || keyValue > 0x7fffffff || modifierValue < 0 || modifierValue > 0x7fffffff)
        return std::nullopt;
    GlobalShortcut shortcut;
    shortcut.key = int(keyValue);
    shortcut.modifiers = Qt::KeyboardModifiers::fromInt(int(modifierValue));
    // The range check lets through lone modifier keys and foreign modifier bits; this refuses
    // them.
    if (!shortcut.isValid())
        return std::nullopt;
    return shortcut;
}

QString GlobalShortcut::modifierText(Qt::KeyboardModifiers modifiers)
{
    QString text;
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("Ctrl+");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("Alt+");
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("Shift+");
    // Qt calls the logo key Meta; desktops call it Super.
    if (modifiers & Qt::MetaModifier)
        text += QStringLiteral("Super+");
    return text;
}

QString GlobalShortcut::keyText(int key)
{
    if (key == Qt::Key_Space)
        return QStringLiteral("Space");
    const QString text = QKeySequence(key).toString(QKeySequence::PortableText);
    // A key Qt has no text for shows as the replacement character, so the label is never blank.
    return text.isEmpty() ? QString(QChar(0xFFFD)) : text;
}

QString GlobalShortcut::displayText() const
{
    return modifierText(modifiers) + keyText(key);
}

} // namespace vantle
