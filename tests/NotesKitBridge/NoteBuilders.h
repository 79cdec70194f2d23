#pragma once

#include "CoreModels/NoteAttachment.h"
#include "CoreModels/NoteParagraph.h"
#include "CoreModels/NoteRun.h"

#include <QList>
#include <QString>

// Small builders of note documents shared by the notes library's tests.
namespace vantle::test {

inline NoteParagraph paragraph(NoteParagraph::Style style, QList<NoteRun> runs)
{
    NoteParagraph p;
    p.style = style;
    p.runs = std::move(runs);
    return p;
}

inline NoteRun attachmentRun(NoteAttachment attachment, QString text = {})
{
    NoteRun run = NoteRun::plain(std::move(text));
    run.attachment = std::move(attachment);
    return run;
}

} // namespace vantle::test
