#!/usr/bin/env python3
"""scripts/check-layers and scripts/check-style on planted copies of the tree.

    TreeChecksTest.py <source root> [unittest arguments]

Each case copies src/ and docs/ into a temporary folder, plants one fault and
expects the finding to name the planted file and line.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")


def unread(folder, names):
    """What neither script reads: data, images, generated files."""
    return [n for n in names if os.path.isfile(os.path.join(folder, n)) and not n.endswith((".h", ".cpp", ".qml", ".md", ".txt", ".cmake", ".py", ".js"))]


def link_or_copy(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def write(path, text):
    fresh = path + ".planted"
    with open(fresh, "w", encoding="utf-8") as file:
        file.write(text)
    os.replace(fresh, path)


class PlantedTree(unittest.TestCase):
    script = None
    folders = ("src", "docs")

    @classmethod
    def setUpClass(cls):
        cls.pristine = tempfile.mkdtemp(prefix="vantle-tree-")
        for folder in cls.folders:
            shutil.copytree(os.path.join(ROOT, folder), os.path.join(cls.pristine, folder), ignore=unread)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.pristine)

    def setUp(self):
        # Links, not copies: a planted file is written anew (write() below),
        # so the pristine copy never changes.
        self.tree = tempfile.mkdtemp(prefix="vantle-planted-")
        self.addCleanup(shutil.rmtree, self.tree)
        for folder in self.folders:
            shutil.copytree(os.path.join(self.pristine, folder), os.path.join(self.tree, folder), copy_function=link_or_copy)

    def run_check(self):
        script = os.path.join(ROOT, "scripts", self.script)
        done = subprocess.run([sys.executable, script, self.tree], capture_output=True, text=True, timeout=120)
        return done.returncode, [line for line in done.stderr.splitlines() if line and not line.startswith("check-")]

    def append(self, relative, text):
        """Appends `text` as the last line of a file; returns that line's number."""
        path = os.path.join(self.tree, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        lines = read(path).splitlines() if os.path.exists(path) else []
        write(path, "\n".join(lines + text.splitlines()) + "\n")
        return len(lines) + 1

    def edit_map(self, old, new):
        path = os.path.join(self.tree, "docs", "ARCHITECTURE.md")
        text = read(path)
        self.assertIn(old, text)
        write(path, text.replace(old, new, 1))

    def expect_one(self, relative, line, *fragments):
        status, findings = self.run_check()
        self.assertEqual(status, 1, findings)
        self.assertEqual(len(findings), 1, findings)
        self.assertTrue(findings[0].startswith(f"{relative}:{line}: "), findings[0])
        for fragment in fragments:
            self.assertIn(fragment, findings[0])


class CheckLayers(PlantedTree):
    script = "check-layers"

    def test_the_tree_passes(self):
        self.assertEqual(self.run_check(), (0, []))

    def test_a_planted_include_is_named_by_file_and_line(self):
        cases = [
            # (file, include, what the finding says)
            ("src/CoreModels/DateText.cpp", "Providers/ProviderError.h", "Providers/ is a higher floor than CoreModels/"),
            ("src/Platform/Calendars/CalendarStore.cpp", "Theming/Theme.h", "Theming/ is a higher floor than Platform/"),
            ("src/QuickAdd/QuickAddParser.cpp", "Persistence/AppDatabase.h", "QuickAdd/ may use CoreModels"),
            ("src/FeatureUI/Notch/NotchTab.cpp", "App/NotchWindowCoordinator.h", "only App/ includes App/"),
            ("src/FeatureUI/Agenda/AgendaModel.cpp", "FeatureUI/Calendar/CalendarModel.h", "feature Agenda may use Design, Services, Day"),
            ("src/FeatureUI/Focus/Tasks/FocusTasksModel.cpp", "FeatureUI/Services/AppServices.h", "not Services"),
        ]
        for relative, include, fragment in cases:
            with self.subTest(relative=relative, include=include):
                self.setUp()
                line = self.append(relative, f'#include "{include}"')
                self.expect_one(relative, line, f'includes "{include}"', fragment)

    def test_a_planted_edge_of_every_kind_is_named_by_file_and_line(self):
        cases = [
            # (file, the planted lines, the line of the edge among them, what the finding says)
            ("src/CoreModels/DateText.cpp", '#include "../Providers/ChangeStream.h"', 0,
             'includes "../Providers/ChangeStream.h": Providers/ is a higher floor than CoreModels/'),
            ("src/FeatureUI/Agenda/AgendaModel.cpp", '#include "../Calendar/CalendarModel.h"', 0,
             'includes "../Calendar/CalendarModel.h": feature Agenda may use'),
            ("src/Theming/ArtworkImage.qml", "import Vantle.Services", 0, "imports Vantle.Services: FeatureUI/ is a higher floor than Theming/"),
            ("src/FeatureUI/Design/AvatarStack.qml", "import Vantle.Notes", 0, "imports Vantle.Notes: feature Design may use"),
            ("src/FeatureUI/Design/AvatarStack.qml", 'import "../Notes"', 0, "imports ../Notes: feature Design may use"),
            ("src/FeatureUI/Design/CMakeLists.txt", "target_link_libraries(vantle_design\n  PRIVATE Qt6::Core vantle_notes)", 0,
             "links vantle_notes: feature Design may use"),
            ("src/Persistence/CMakeLists.txt", "vantle_module(Planted\n  SOURCES Planted.h\n  PRIVATE_LIBS Qt6::Core Vantle::Services)", 0,
             "links Vantle::Services: FeatureUI/ is a higher floor than Persistence/"),
        ]
        for relative, planted, offset, fragment in cases:
            with self.subTest(relative=relative, planted=planted):
                self.setUp()
                line = self.append(relative, planted) + offset
                self.expect_one(relative, line, fragment)
        # A file's own sources named as a link (SOURCES) or through its folder are no edge.
        self.setUp()
        self.append("src/Persistence/CMakeLists.txt", "vantle_module(Planted SOURCES Services.h PRIVATE_LIBS Vantle::CoreModels)")
        self.append("src/FeatureUI/Design/AvatarStack.qml", 'import "."')
        self.assertEqual(self.run_check(), (0, []))

    def test_the_table_in_the_map_is_what_is_read(self):
        self.edit_map("; Agenda: the one calendar layout", "; Agenda and Calendar share a layout")
        status, findings = self.run_check()
        self.assertEqual(status, 2)
        self.edit_map("; Agenda and Calendar share a layout", "")
        self.edit_map("the time texts and join links its grids share with the notch", "")
        status, findings = self.run_check()
        self.assertEqual(status, 1)
        self.assertTrue(findings and all(f.startswith("src/FeatureUI/Calendar/") and "feature Calendar may use" in f and f.endswith("not Agenda") for f in findings), findings)
        # The one table holds every kind of edge: includes, QML imports and CMake links.
        for kind in ('includes "FeatureUI/Agenda/', "imports Vantle.Agenda", "links Vantle::Agenda"):
            self.assertTrue(any(kind in f for f in findings), (kind, findings))

    def test_a_folder_without_a_row_fails(self):
        self.append("src/FeatureUI/Weather/CMakeLists.txt", "vantle_module(Weather)")
        self.assertEqual(self.run_check(), (1, ["src/FeatureUI/Weather/: no row in docs/ARCHITECTURE.md's feature table"]))

    def test_a_row_may_list_only_rows_above_it(self):
        self.edit_map("| nothing |\n| `Day/`", "| Notch: a cycle |\n| `Day/`")
        status, findings = self.run_check()
        self.assertEqual(status, 2)


class CheckMap(PlantedTree):
    script = "check-map"
    # The map names support files of the tests, the benchmarks and the build too.
    folders = ("src", "docs", "tests", "bench", "cmake")

    def test_the_tree_passes(self):
        self.assertEqual(self.run_check(), (0, []))

    def test_a_code_folder_without_a_line_fails(self):
        self.append("src/FeatureUI/Focus/Planted/PlantedModel.h", "#pragma once")
        # A folder of data only needs no line.
        self.append("src/FeatureUI/Focus/PlantedData/sounds.txt", "chime")
        self.assertEqual(self.run_check(), (1, ["src/FeatureUI/Focus/Planted/: no line in docs/ARCHITECTURE.md names it (`FeatureUI/Focus/Planted/`)"]))

    def test_a_named_file_that_is_gone_fails(self):
        line = self.append("docs/ARCHITECTURE.md", "Planted: `Platform/GoneClock.h`, `GoneView.qml`, `Platform/Clock.h` and the profile's `gone.json`.")
        self.assertEqual(self.run_check(), (1, [
            f"docs/ARCHITECTURE.md:{line}: names `Platform/GoneClock.h`, which is no file of the tree",
            f"docs/ARCHITECTURE.md:{line}: names `GoneView.qml`, which is no file of the tree",
        ]))


class CheckStyle(PlantedTree):
    script = "check-style"

    def test_the_tree_passes(self):
        self.assertEqual(self.run_check(), (0, []))

    def test_a_planted_fault_is_named_by_file_and_line(self):
        coroutine = "QCoro::Task<void> planted(Store& store, QString id)\n{{\n{body}\n}}"
        cases = [
            # (file, body, what the finding says)
            ("src/Persistence/Planted.cpp", "    co_await store.write(QStringLiteral(\"x\"));", "a string literal inside a co_await"),
            ("src/Persistence/Planted.cpp", "    co_await store.read(QSet<QString> { id });", "a braced temporary inside a co_await"),
            ("src/Persistence/Planted.cpp", "    co_await store.run([id] { return id.size(); });", "a lambda capturing `id` by value"),
            ("src/Persistence/Planted.cpp", "    if (co_await store.has(id))\n        co_return;", "co_await in the condition of `if`"),
            ("src/Persistence/Planted.cpp", "    std::exception_ptr failure;\n    try {\n        co_await store.read(id);\n    } catch (...) {\n        failure = std::current_exception();\n    }",
             "a hand-written catch into an exception_ptr around one await"),
        ]
        for relative, body, fragment in cases:
            with self.subTest(body=body):
                self.setUp()
                start = self.append(relative, coroutine.format(body=body))
                fault = start + 2 + next(i for i, text in enumerate(body.splitlines()) if "co_await" in text or "try" in text)
                self.expect_one(relative, fault, fragment)

    def test_a_hand_rolled_follow_loop_in_a_feature_fails(self):
        relative = "src/FeatureUI/Notes/Planted.cpp"
        line = self.append(relative, "\n".join([
            "QCoro::Task<void> follow(QPointer<Model> self)",
            "{",
            "    for (;;) {",
            "        const bool changed = co_await self->m_stream->next();",
            "        if (!changed)",
            "            co_return;",
            "    }",
            "}",
        ]))
        self.expect_one(relative, line + 3, "a hand-rolled loop over a change stream")
        # The follower itself, below the features, waits on streams.
        self.setUp()
        self.append("src/Providers/Planted.cpp", "QCoro::Task<void> wait(ChangeStream& stream)\n{\n    const bool changed = co_await stream.next();\n}")
        self.assertEqual(self.run_check(), (0, []))

    def test_named_arguments_and_braced_awaitables_pass(self):
        self.append("src/Persistence/Planted.cpp", "\n".join([
            "QCoro::Task<void> planted(Store& store, QString id)",
            "{",
            "    const Row row = co_await store.read(std::move(id), 3);",
            "    co_await store.run([this, &row] { return row.size(); });",
            "    co_await EventLoopTurn {};",
            "}",
        ]))
        self.assertEqual(self.run_check(), (0, []))

    def test_a_read_of_the_wall_clock_is_named_by_file_and_line(self):
        cases = [
            # (file, the planted line, what the finding names): one file each, one run
            ("src/FeatureUI/Home/Planted.cpp", "const QDateTime now = QDateTime::currentDateTime();", "`QDateTime::currentDateTime`"),
            ("src/Providers/Planted.cpp", "m_now = [] { return QDateTime::currentDateTimeUtc(); };", "`QDateTime::currentDateTimeUtc`"),
            ("src/CoreModels/Planted.cpp", "const QDate today = QDate::currentDate();", "`QDate::currentDate`"),
            ("src/Actions/Planted.cpp", "const qint64 ms = QDateTime::currentMSecsSinceEpoch();", "`QDateTime::currentMSecsSinceEpoch`"),
            ("src/Platform/Planted.cpp", "const auto at = std::chrono::system_clock::now();", "`system_clock::now`"),
            ("src/Platform/Audio/Planted.cpp", "const auto stamp = std::time(nullptr);", "`std::time(`"),
            ("src/Platform/Input/Planted.cpp", "time_t now; time(&now);", "`time(&`"),
            ("src/Platform/Files/Planted.cpp", "const time_t stamp = time(NULL);", "`time(NULL)`"),
            ("src/Platform/Network/Planted.cpp", "clock_gettime(CLOCK_REALTIME, &now);", "`CLOCK_REALTIME`"),
            ("src/FeatureUI/Notch/Planted.qml", "    property date day: new Date()", "`new Date()`"),
            ("src/FeatureUI/Home/Planted.qml", "    property real at: Date.now()", "`Date.now()`"),
            # A read the allow-list keeps for one file is refused in another.
            ("src/Platform/Calendars/Planted.cpp", "clock_gettime(CLOCK_REALTIME, &now);", "`CLOCK_REALTIME`"),
        ]
        expected = {(relative, self.append(relative, planted)): fragment for relative, planted, fragment in cases}
        status, findings = self.run_check()
        self.assertEqual(status, 1, findings)
        found = {}
        for finding in findings:
            relative, line, why = finding.split(":", 2)
            found[(relative, int(line))] = why
        self.assertEqual(set(found), set(expected), findings)
        for place, fragment in expected.items():
            self.assertIn(fragment, found[place])
            self.assertIn("the injected Clock", found[place])

    def test_a_read_through_a_name_given_to_the_wall_clock_fails(self):
        relative = "src/Platform/Planted.cpp"
        line = self.append(relative, "\n".join([
            "using Clock = std::chrono::system_clock;",
            "typedef std::chrono::system_clock Wall;",
            "const auto at = Clock::now();",
            "const auto stamp = Wall :: now();",
        ]))
        status, findings = self.run_check()
        self.assertEqual(status, 1, findings)
        self.assertEqual([f.split(": ", 1)[0] for f in findings], [f"{relative}:{line + 2}", f"{relative}:{line + 3}"], findings)
        self.assertIn("`Clock::now`", findings[0])
        self.assertIn("`Wall::now`", findings[1])

    def test_a_moc_include_covers_the_header_beside_it_only(self):
        header = "class Planted : public QObject\n{\n    Q_OBJECT\n};"
        self.append("src/Actions/Planted.h", header)
        self.append("src/Actions/Planted.cpp", '#include "Planted.h"\n#include "moc_Planted.cpp"')
        line = self.append("src/Persistence/Planted.h", header) + 2
        self.expect_one("src/Persistence/Planted.h", line, 'no source includes "moc_Planted.cpp" for this header')

    def test_elapsed_time_and_dates_made_from_values_pass(self):
        self.append("src/Platform/Planted.cpp", "\n".join([
            "// QDateTime::currentDateTime() in a comment",
            "const auto started = std::chrono::steady_clock::now();",
            "using Ticks = std::chrono::steady_clock;",
            "const auto tick = Ticks::now();",
            "clock_gettime(CLOCK_MONOTONIC, &ts);",
            "const QDateTime at = CalendarLayout::time(y, dayStart);",
            "const QTime time(9, 0);",
            "const qint64 spent = timer.time(&started);",
            "const QString text = QStringLiteral(\"QDate::currentDate()\");",
        ]))
        self.append("src/FeatureUI/Notch/Planted.qml", "import QtQuick\nItem {\n    property date a: new Date(2026, 11, 30)\n    property date b: new Date(NaN)\n}")
        self.assertEqual(self.run_check(), (0, []))

    def test_an_unclosed_qmllint_block_fails(self):
        relative = "src/FeatureUI/Design/Planted.qml"
        line = self.append(relative, "import QtQuick\nItem {\n    // qmllint disable unqualified\n    width: root.width\n}")
        self.expect_one(relative, line + 2, "`qmllint disable unqualified` is never enabled again")


if __name__ == "__main__":
    unittest.main()
