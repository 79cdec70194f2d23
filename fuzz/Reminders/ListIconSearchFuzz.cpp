#include "FeatureUI/Reminders/ListIconSearch.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// Arbitrary UTF-16 (unpaired surrogates included) as a picker query and as
// the free emoji field's text: the needle, the filter and the pick always
// answer, and a picked emoji is one character of the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    static_cast<void>(vantle::ListIconSearch::needle(text));
    const QList<vantle::ListIconCatalog::Section> sections { { QStringLiteral("Any"),
        { vantle::ListIcon::symbol(QStringLiteral("list.bullet")), vantle::ListIcon::emoji(text.left(4)) } } };
    static_cast<void>(vantle::ListIconSearch::filter(sections, text));
    if (const auto picked = vantle::ListIconSearch::pickedEmoji(text); picked && (picked->isEmpty() || !text.contains(*picked)))
        __builtin_trap();
    return 0;
}
