/*
 * Compares texts and makes sort keys through one shared collator per thread, so both follow the
 * same rules.
 */
#include "CoreModels/LocaleText.h"

#include <QCollator>
#include <QLocale>

#include <optional>

namespace vantle::LocaleText {

namespace {

// Making a collator opens the locale's rules; a comparison only uses them.
const QCollator& collator()
{
    thread_local std::optional<QCollator> cached;
    thread_local QString cachedName;
    const QLocale locale;
    const QString name = locale.bcp47Name();
    // The locale is looked up on each call and its name compared, because the default can change
    // between calls. A new collator needs both settings applied again.
    if (!cached || cachedName != name) {
        cached.emplace(locale);
        cached->setNumericMode(true);
        cached->setCaseSensitivity(Qt::CaseInsensitive);
        cachedName = name;
    }
    return *cached;
}

} // namespace

int compare(const QString& a, const QString& b)
{
    return collator().compare(a, b);
}

QCollatorSortKey sortKey(const QString& text)
{
    return collator().sortKey(text);
}

} // namespace vantle::LocaleText
