/*
 * Turns a tab, a search text and two icon choices into the flat rows of the icon picker. A setter
 * given a new value stores it, emits its signal and then calls rebuild(), which filters the tab's
 * catalogue and marks the cell equal to effective(). Picks travel the other way: pick(), reset()
 * and typeEmoji() emit picked() and leave the state alone, so the selection moves when the stored
 * or automatic icon is set.
 */
#include "FeatureUI/Reminders/ListIconPickerModel.h"

#include "FeatureUI/Reminders/ListIconSearch.h"

#include <QVariantMap>

namespace vantle {

namespace {

// An empty text or an unknown kind gives no icon. effective() relies on this to fall back to the
// automatic icon, and pick() to emit nothing.
std::optional<ListIcon> iconOf(const QString& kind, const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (kind == QLatin1String("symbol"))
        return ListIcon::symbol(text);
    if (kind == QLatin1String("emoji"))
        return ListIcon::emoji(text);
    return std::nullopt;
}

QString kindOf(const ListIcon& icon)
{
    return icon.isEmoji() ? QStringLiteral("emoji") : QStringLiteral("symbol");
}

const QList<ListIconCatalog::Section>& catalogue(bool emoji)
{
    return emoji ? ListIconCatalog::emojiSections() : ListIconCatalog::symbolSections();
}

} // namespace

ListIconPickerModel::ListIconPickerModel(QObject* parent)
    : ListIconPickerModel(catalogue, parent)
{ }

// `sections` is called again at each rebuild and must return a reference to a list that outlives
// that call.
ListIconPickerModel::ListIconPickerModel(Sections sections, QObject* parent)
    : QObject(parent)
    , m_sections(std::move(sections))
{
    rebuild();
}

void ListIconPickerModel::setTab(const QString& tab)
{
    if (tab != QLatin1String("symbols") && tab != QLatin1String("emoji"))
        return;
    // Set before the equality test, so choosing the tab already shown also stops setCurrentKind()
    // from switching it.
    m_tabChosen = true;
    const bool emoji = tab == QLatin1String("emoji");
    if (emoji == m_emojiTab)
        return;
    m_emojiTab = emoji;
    emit tabChanged();
    // Cleared here and not through setQuery(), which would rebuild a second time.
    if (!m_query.isEmpty()) {
        m_query.clear();
        emit queryChanged();
    }
    rebuild();
}

void ListIconPickerModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    rebuild();
}

void ListIconPickerModel::setCurrentKind(const QString& kind)
{
    if (kind == m_currentKind)
        return;
    m_currentKind = kind;
    // Until a tab is chosen, it flips whenever it disagrees with the kind: "emoji" leaves the
    // symbols tab, and an empty or "symbol" kind leaves the emoji tab. The search text stays.
    if (!m_tabChosen && (kind == QLatin1String("emoji")) != m_emojiTab) {
        m_emojiTab = !m_emojiTab;
        emit tabChanged();
    }
    // Emitted before rebuild(), so a handler of this signal still reads the old rows; rowsChanged
    // follows.
    emit iconsChanged();
    rebuild();
}

void ListIconPickerModel::setCurrentText(const QString& text)
{
    if (text == m_currentText)
        return;
    m_currentText = text;
    emit iconsChanged();
    rebuild();
}

void ListIconPickerModel::setAutomaticKind(const QString& kind)
{
    if (kind == m_automaticKind)
        return;
    m_automaticKind = kind;
    emit iconsChanged();
    rebuild();
}

void ListIconPickerModel::setAutomaticText(const QString& text)
{
    if (text == m_automaticText)
        return;
    m_automaticText = text;
    emit iconsChanged();
    rebuild();
}

std::optional<ListIcon> ListIconPickerModel::current() const
{
    return iconOf(m_currentKind, m_currentText);
}

std::optional<ListIcon> ListIconPickerModel::effective() const
{
    if (std::optional<ListIcon> stored = current())
        return stored;
    return iconOf(m_automaticKind, m_automaticText);
}

// With neither a stored nor an automatic icon the kind is "symbol" and effectiveText() is empty.
QString ListIconPickerModel::effectiveKind() const
{
    const std::optional<ListIcon> shown = effective();
    return shown ? kindOf(*shown) : QStringLiteral("symbol");
}

QString ListIconPickerModel::effectiveText() const
{
    const std::optional<ListIcon> shown = effective();
    return shown ? shown->text : QString();
}

QString ListIconPickerModel::placeholder() const
{
    return m_emojiTab ? tr("Search emoji") : tr("Search icons");
}

void ListIconPickerModel::pick(const QString& kind, const QString& text)
{
    if (const std::optional<ListIcon> icon = iconOf(kind, text))
        emit picked(kindOf(*icon), icon->text);
}

void ListIconPickerModel::reset()
{
    emit picked(QString(), QString());
}

void ListIconPickerModel::typeEmoji(const QString& text)
{
    if (const std::optional<QString> emoji = ListIconSearch::pickedEmoji(text))
        emit picked(QStringLiteral("emoji"), *emoji);
}

void ListIconPickerModel::rebuild()
{
    const std::optional<ListIcon> selected = effective();
    QVariantList rows;
    for (const ListIconCatalog::Section& section : ListIconSearch::filter(m_sections(m_emojiTab), m_query)) {
        rows.append(QVariantMap { { QStringLiteral("type"), QStringLiteral("title") }, { QStringLiteral("title"), section.title } });
        QVariantList cells;
        // Closes the current row and empties `cells` for the next. With 8 columns, 19 icons give
        // rows of 8, 8 and 3; 16 icons give two rows, and the check after the loop adds no empty
        // third.
        const auto flush = [&] {
            rows.append(QVariantMap { { QStringLiteral("type"), QStringLiteral("cells") }, { QStringLiteral("cells"), cells } });
            cells.clear();
        };
        for (const ListIcon& icon : section.items) {
            // The selected flag is stored in the row itself, which is why the icon setters have to
            // rebuild.
            cells.append(QVariantMap { { QStringLiteral("kind"), kindOf(icon) }, { QStringLiteral("text"), icon.text },
                { QStringLiteral("selected"), selected && *selected == icon } });
            if (cells.size() == kColumns)
                flush();
        }
        if (!cells.isEmpty())
            flush();
    }
    m_rows = std::move(rows);
    emit rowsChanged();
}

} // namespace vantle

#include "moc_ListIconPickerModel.cpp"
