// Another X client for the clipboard tests: it shows an active window of the
// X11 class given by --class and offers one text under every --type given, so
// a test can offer types xclip cannot (several at once, a marker beside the
// text). It prints "offered" once its window is active and it owns the
// clipboard, and exits when it loses the clipboard, when stdin closes, or
// after 30 s.
#include <QClipboard>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    // The class part of WM_CLASS comes from the application name, which must
    // be set before the first window exists.
    QString windowClass = QStringLiteral("Helper");
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--class") == 0)
            windowClass = QString::fromLocal8Bit(argv[i + 1]);
    }
    QCoreApplication::setApplicationName(windowClass);
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addOption({ QStringLiteral("class"), QStringLiteral("WM_CLASS class"), QStringLiteral("name") });
    parser.addOption({ QStringLiteral("type"), QStringLiteral("offered type"), QStringLiteral("mime") });
    parser.addPositionalArgument(QStringLiteral("text"), QStringLiteral("the text offered"));
    parser.process(app);
    const QStringList positional = parser.positionalArguments();
    const QByteArray text = positional.isEmpty() ? QByteArray() : positional.first().toUtf8();

    QWindow window;
    window.setTitle(windowClass);
    window.resize(240, 120);
    window.show();

    bool offered = false;
    QTimer activate;
    QObject::connect(&activate, &QTimer::timeout, &window, [&] {
        if (!window.isActive()) {
            // A window manager may ignore the first request made while the
            // window was being mapped.
            window.requestActivate();
            return;
        }
        activate.stop();
        auto* data = new QMimeData;
        for (const QString& type : parser.values(QStringLiteral("type")))
            data->setData(type, text);
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
        offered = true;
        std::printf("offered\n");
        std::fflush(stdout);
    });
    activate.start(50);

    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &app, [&](QClipboard::Mode mode) {
        if (offered && mode == QClipboard::Clipboard && !QGuiApplication::clipboard()->ownsClipboard())
            QCoreApplication::quit();
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) <= 0)
            QCoreApplication::quit();
    });
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    return app.exec();
}
