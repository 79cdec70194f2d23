#pragma once

#include <QByteArray>
#include <QList>

#include <libical/ical.h>

#include <optional>

namespace vantle::ical {

// The properties of one kind (or all) and the child components of one kind
// (or all) of a component, gathered first: libical's iteration is one cursor
// per component, which a nested walk over the same one would move.
[[nodiscard]] QList<icalproperty*> propertiesOf(icalcomponent* component, icalproperty_kind kind = ICAL_ANY_PROPERTY);
[[nodiscard]] QList<icalcomponent*> componentsOf(icalcomponent* component, icalcomponent_kind kind = ICAL_ANY_COMPONENT);

// A file other programs share is rewritten line by line, never regenerated:
// libical reads only part of what a file may hold (it drops empty values,
// property names it does not know, values it cannot parse, stray lines,
// components it does not know and everything outside the first VCALENDAR),
// and it adds notes of its own (X-LIC-ERROR) for what it dropped, which are
// never written. So a write keeps every line of the file
// as it stood and changes only the properties whose values the edit changed
// in the tree; components the edit removed go with all their lines, and
// those it made are written out whole.
//
// To tell the components read from the file from those an edit made, every
// component of a parsed tree carries its place in the tree as read (an
// X-VANTLE-ORIGIN property, never written). A component copied from another
// to make a new one must forget it.
void markOrigins(icalcomponent* root);
void forgetOrigins(icalcomponent* component);

enum class Extent {
    wholeFile, // every line of the file, inside and outside the item's VCALENDAR
    itemCalendar, // only the item's VCALENDAR (a new file made from this one)
};

// `edited` written over `original`, whose parsed tree (marked, not edited)
// is `pristine`. None when the file's layout does not
// match the tree it reads as (so a rewrite could lose or misplace lines).
[[nodiscard]] std::optional<QByteArray> patchedText(
    const QByteArray& original, icalcomponent* pristine, icalcomponent* edited, Extent extent);
// A tree written afresh (a new item), without the marks.
[[nodiscard]] QByteArray freshText(icalcomponent* root);

} // namespace vantle::ical
