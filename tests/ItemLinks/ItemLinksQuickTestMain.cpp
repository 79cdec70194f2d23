// The Qt Quick Test runner of the item-link views, over the mock services,
// with a fixture that gives the link picker something to find.
#include "FeatureUI/Services/SheetRequest.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SearchIndexStore.h"
#include "support/MockServicesQuickSetup.h"

#include <QQmlContext>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ItemLinksPlugin)

namespace {

const vantle::ItemRef kPickerItem { vantle::ItemKind::reminder, QStringLiteral("picker-self") };

// Three notes about a trip in the search index, the second already linked
// to the picker's item, and the picker's "link to" request.
class PickerFixture : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void prepare()
    {
        vantle::AppServices& services = *vantle::ServicesSingleton::instance()->services();
        // The harness's clock's instant (its services' "now").
        const QDateTime now(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC);
        QList<vantle::SearchDocument> documents;
        for (const char* title : { "Trip tickets", "Trip hotel", "Trip packing" }) {
            vantle::SearchDocument document;
            document.item = { vantle::ItemKind::note, QStringLiteral("picker-note-%1").arg(documents.size()) };
            document.title = QString::fromLatin1(title);
            document.updatedAt = now;
            documents.append(document);
        }
        vantle::test::await(services.searchIndex()->upsert(documents));
        vantle::test::await(services.links()->link(kPickerItem, documents[1].item, now));
        vantle::NavigationSingleton::instance()->model()->setSheet(vantle::SheetRequest::linkTo(kPickerItem));
    }
    Q_INVOKABLE [[nodiscard]] bool isSheetOpen() const { return vantle::NavigationSingleton::instance()->model()->sheet().has_value(); }
    Q_INVOKABLE [[nodiscard]] int linkCount() const
    {
        return int(vantle::test::await(vantle::ServicesSingleton::instance()->services()->links()->links(kPickerItem)).size());
    }
};

class ItemLinksQuickSetup : public vantle::test::MockServicesQuickSetup
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        vantle::test::MockServicesQuickSetup::qmlEngineAvailable(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("pickerFixture"), &m_picker);
    }

private:
    PickerFixture m_picker;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(itemlinks, ItemLinksQuickSetup)

#include "ItemLinksQuickTestMain.moc"
#include "moc_MockServicesQuickSetup.cpp"
