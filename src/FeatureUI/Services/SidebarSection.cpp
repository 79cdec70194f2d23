/*
 * Supplies the texts, icon names, name parsing and hash of the sidebar sections. The three text
 * functions read one static table indexed by the enumerator's integer value, so its rows follow
 * the declaration order of the enum. The two list functions set the display order separately, and
 * neither of them contains settings.
 */
#include "FeatureUI/Services/SidebarSection.h"

#include <QHashFunctions>

namespace vantle {

namespace {

struct SectionTexts {
    const char* title;
    const char* symbol;
    const char* tagline;
};

const SectionTexts& texts(SidebarSection section)
{
    static const SectionTexts table[] = {
        { "Home", "house", "A more mindful\ntomorrow." },
        { "Calendar", "calendar", "Ideas\nPlans\nA Better You" },
        { "Reminders", "checkmark.circle", "Small\nSteps\nEveryday" },
        { "Notes", "note.text", "Ideas\nCapture\nOrganize\nCreate a better you." },
        { "Contacts", "person.crop.circle", "Stay close\nto your people." },
        { "Clipboard", "list.clipboard", "Copy once,\npaste anytime." },
        { "Linked Items", "link", "Ideas\nCapture\nOrganize\nCreate a better you." },
        { "Recently Edited", "clock.arrow.circlepath", "Less busywork,\nmore life." },
        { "Trash", "trash", "Less busywork,\nmore life." },
        { "Settings", "gearshape", "" },
    };
    // The enumerator is the index: contacts is 4 and reads the fifth row. A new section needs its
    // row at the same position, or the later ones show a neighbour's texts.
    return table[static_cast<int>(section)];
}

} // namespace

namespace sidebarsection {

QString title(SidebarSection section)
{
    return QString::fromUtf8(texts(section).title);
}

QString symbol(SidebarSection section)
{
    return QString::fromUtf8(texts(section).symbol);
}

QString tagline(SidebarSection section)
{
    return QString::fromUtf8(texts(section).tagline);
}

SidebarSection restoring(QStringView rawValue)
{
    return fromRawValue<SidebarSection>(rawValue).value_or(SidebarSection::home);
}

// Home has to stay first: SidebarVisibility::configurablePrimary() drops the first entry by
// position.
const QList<SidebarSection>& primary()
{
    static const QList<SidebarSection> list { SidebarSection::home, SidebarSection::calendar, SidebarSection::reminders,
        SidebarSection::notes, SidebarSection::clipboard, SidebarSection::contacts };
    return list;
}

const QList<SidebarSection>& smartViews()
{
    static const QList<SidebarSection> list { SidebarSection::linkedItems, SidebarSection::recentlyEdited, SidebarSection::trash };
    return list;
}

} // namespace sidebarsection

size_t qHash(SidebarSection section, size_t seed)
{
    return ::qHash(rawValue(section), seed);
}

} // namespace vantle
