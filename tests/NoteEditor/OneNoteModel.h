#pragma once

#include "FeatureUI/NoteEditor/NotesModelAccess.h"

namespace vantle::notetest {

// A notes list of one editable note whose body a test sets and its writes replace.
class OneNoteModel final : public NotesModelAccess
{
public:
    NoteDocument body;
    QCoro::Task<NoteContent> content(NotesObjectID) override { co_return NoteContent { body, false, NoteContent::Source::noteStore }; }
    QCoro::Task<void> reload() override { co_return; }
    [[nodiscard]] NotesAccessMode accessMode() const override { return NotesAccessMode::full(); }
    [[nodiscard]] QList<NoteFolder> folders() const override { return {}; }
    QCoro::Task<void> setPinned(NotesObjectID, bool, AppServices&) override { co_return; }
};

} // namespace vantle::notetest
