#pragma once

#include <QString>

#include <functional>
#include <variant>

namespace vantle {

// What a toast's Undo button undoes: one activity entry, one activity group,
// or a change that never went through the executor (run on the main thread).
// No equality: the closure case forbids it.
struct ToastUndo {
    struct Entry {
        qint64 id = 0;
    };
    struct Group {
        QString id;
    };
    struct Local {
        std::function<void()> undo;
    };

    std::variant<Entry, Group, Local> value;

    [[nodiscard]] static ToastUndo entry(qint64 id) { return { Entry { id } }; }
    [[nodiscard]] static ToastUndo group(QString id) { return { Group { std::move(id) } }; }
    [[nodiscard]] static ToastUndo local(std::function<void()> undo) { return { Local { std::move(undo) } }; }
};

} // namespace vantle
