#pragma once

// What the files of `NoteEditorTransform` share: the helpers the run
// arithmetic, the paragraph styles and the insertions all call.

#include "FeatureUI/NoteEditor/NoteEditorTransform.h"

namespace vantle::NoteEditorTransform {

namespace detail {

using Kind = NoteParagraph::Style::Kind;

QList<NoteRun> emptyRunList();
QList<NoteRun> orEmptyRun(QList<NoteRun> runs);
// A new paragraph after `paragraph`, in the style typing on into it takes.
NoteEditorParagraph continuation(const NoteEditorParagraph& paragraph, QList<NoteRun> runs);
bool validIndex(const Paragraphs& paragraphs, qint64 index);
bool validSpan(const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to);

} // namespace detail

using detail::continuation;
using detail::emptyRunList;
using detail::Kind;
using detail::orEmptyRun;
using detail::validIndex;
using detail::validSpan;

} // namespace vantle::NoteEditorTransform
