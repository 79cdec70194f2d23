// The contacts page's listing per keystroke over a large address book: the
// search over the folded texts, the sections, the rows the list shows and
// their grouping into rows of three cards. The goal is one frame (16.7 ms).
#include "FeatureUI/Contacts/ContactsModel.h"
#include "FeatureUI/Design/AdaptiveGridRows.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockContactsProvider.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

// 5,000 contacts with three phones, two e-mails and an address each, names
// from a few hundred given and family names so searches find some of them.
QList<Contact> benchAddressBook()
{
    const QStringList given { "Anna", "Ben", "Carla", "David", "Émile", "Fatima", "Greta", "Hiro", "Ivan", "José", "Kim", "Lena", "Mateo",
        "Nora", "Olga", "Paul", "Rosa", "Sven", "Tomás", "Uma" };
    const QStringList family { "Smith", "Müller", "García", "Kowalski", "Nguyen", "Rossi", "Dubois", "Jensen", "Tanaka", "Silva", "Novak",
        "Murphy", "Schneider", "Costa", "Lindqvist", "Petrov" };
    QList<Contact> book;
    book.reserve(5000);
    for (int i = 0; i < 5000; ++i) {
        Contact contact;
        contact.id = QStringLiteral("contact-%1").arg(i);
        const QString first = given.at(i % given.size());
        const QString last = family.at((i / given.size()) % family.size()) + (i >= 320 ? QString::number(i / 320) : QString());
        contact.displayName = first + u' ' + last;
        contact.sortKey = last + u' ' + first;
        contact.organization = QStringLiteral("Company %1").arg(i % 97);
        for (int p = 0; p < 3; ++p)
            contact.phones.append({ QStringLiteral("mobile"), QStringLiteral("+49 30 %1 %2").arg(1000 + i).arg(p * 17 + 10) });
        contact.emails = { { QStringLiteral("work"), first.toLower() + u'.' + last.toLower() + QStringLiteral("@example.com") },
            { QStringLiteral("home"), QStringLiteral("%1%2@mail.example").arg(first.toLower()).arg(i) } };
        contact.postalAddresses
            = { { QStringLiteral("home"), QStringLiteral("Hauptstraße %1\n%2 Berlin\nGermany").arg(i % 200).arg(10000 + i) } };
        book.append(contact);
    }
    return book;
}

void BM_ContactsListingPerKeystroke(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("preferences.json")));
    auto provider
        = std::make_shared<MockContactsProvider>(benchAddressBook(), QHash<QString, QByteArray> {}, ProviderAuthorization::fullAccess);
    ContactsModel model(provider, defaults);
    test::await(model.reload());
    model.setPinned(QStringLiteral("contact-7"), true);
    AdaptiveGridRows grid;
    grid.setGroupRole(QStringLiteral("group"));
    grid.setMinimumColumnWidth(280);
    grid.setSpacing(16);
    grid.setWidth(1000);
    grid.setSource(model.listingRows());
    // Typing a name and deleting it again: every keystroke narrows or widens.
    const QStringList keystrokes { "a", "an", "ann", "anna", "anna s", "anna sm", "anna s", "anna", "ann", "an", "a", "" };
    qsizetype next = 0;
    for (auto _ : state) {
        model.setSearchText(keystrokes.at(next));
        next = (next + 1) % keystrokes.size();
        benchmark::DoNotOptimize(grid.rows()->count());
    }
    state.counters["rows"] = double(grid.rows()->count());
}
BENCHMARK(BM_ContactsListingPerKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
