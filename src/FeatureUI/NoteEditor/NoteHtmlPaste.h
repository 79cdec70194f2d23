#pragma once

#include "FeatureUI/NoteEditor/NoteEditorTransform.h"

#include <QString>

namespace vantle::NoteHtmlPaste {

// HTML from another program (the clipboard, a drop) as note paragraphs: the
// four character flags of its text, and list items as list paragraphs
// (bulleted, numbered or checklist, nested lists indented). Links, colours
// and images are left out, and nothing the HTML names is ever loaded.
[[nodiscard]] NoteEditorTransform::Paragraphs paragraphs(const QString& html);

// True when any paragraph carries a style of its own, so the lines cannot go
// in as plain continuations of the paragraph they are pasted into.
[[nodiscard]] bool hasListParagraphs(const NoteEditorTransform::Paragraphs& paragraphs);

// The paragraphs' runs as one line each, joined with "\n".
[[nodiscard]] QList<NoteRun> joinedRuns(const NoteEditorTransform::Paragraphs& paragraphs);

} // namespace vantle::NoteHtmlPaste
