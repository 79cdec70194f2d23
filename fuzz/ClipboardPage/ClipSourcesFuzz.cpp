// A clip's website and the grouped app and website sources over arbitrary
// clip text: the text is split into clips at line feeds, each one a link.
#include "FeatureUI/ClipboardPage/ClipboardSources.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<vantle::ClipboardItem> clips;
    qint64 id = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        vantle::ClipboardItem clip;
        clip.id = ++id;
        clip.kind = id % 3 == 0 ? vantle::ClipboardKind::text : vantle::ClipboardKind::link;
        clip.text = line;
        if (id % 2 == 0)
            clip.sourceAppName = line.left(12);
        if (id % 5 == 0)
            clip.sourceBundleID = line.right(12);
        clips.append(clip);
        if (const std::optional<QString> site = vantle::ClipboardSources::website(clip); site && site->isEmpty())
            __builtin_trap();
    }
    qsizetype counted = 0;
    for (const vantle::ClipSource& source : vantle::ClipboardSources::apps(clips))
        counted += source.count;
    if (counted != clips.size())
        __builtin_trap();
    for (const vantle::ClipSource& source : vantle::ClipboardSources::websites(clips)) {
        if (source.count <= 0 || source.id.isEmpty())
            __builtin_trap();
    }
    return 0;
}
