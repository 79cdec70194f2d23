/*
 * Hashes selections and converts them to and from JSON, and to the text form used for storing. The
 * JSON names the kind of item as its case and carries the id as payload. The text functions turn
 * failures into "no selection" instead of throwing.
 */
#include "FeatureUI/Services/ItemSelection.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const ItemSelection& value, size_t seed)
{
    return hashFields(seed, value.value);
}

nlohmann::json toJson(const ItemSelection& value, const JsonCoding& coding)
{
    if (const auto* event = value.asEvent())
        return writeJsonCaseValue("event", *event, coding);
    if (const auto* reminder = value.asReminder())
        return writeJsonCaseValue("reminder", *reminder, coding);
    // The dereference relies on a selection always being one of the three kinds.
    return writeJsonCaseValue("note", *value.asNote(), coding);
}

void fromJson(const nlohmann::json& json, ItemSelection& value, const JsonCoding& coding)
{
    // The order of these names sets the indexes switched on below, so the two must change
    // together; index 2, the note, is the default branch.
    const JsonCase found = readJsonCase(json, { "event", "reminder", "note" });
    const JsonObjectReader payload(found.payload, coding);
    switch (found.index) {
    case 0:
        value = ItemSelection::event(payload.required<EventID>("_0"));
        break;
    case 1:
        value = ItemSelection::reminder(payload.required<ReminderID>("_0"));
        break;
    default:
        value = ItemSelection::note(payload.required<NotesObjectID>("_0"));
        break;
    }
}

QString storedText(const std::optional<ItemSelection>& selection)
{
    // No selection becomes empty text, which selectionFromStoredText() reads back as none.
    if (!selection)
        return {};
    try {
        return QString::fromStdString(encodeJsonText(*selection));
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<ItemSelection> selectionFromStoredText(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    try {
        // The bytes need a named owner because the string view only points into them while
        // decoding.
        const QByteArray utf8 = text.toUtf8();
        return decodeJsonText<ItemSelection>(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace vantle
