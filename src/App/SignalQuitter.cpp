#include "App/SignalQuitter.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace vantle {

namespace {
int g_fds[2] = { -1, -1 };
// Until the main loop's way out is set, start-up work (a store's first read,
// the theme's parse) can hold the GUI thread longer than anyone waits for a
// signal to be taken: a signal then ends the process unless a loop takes it
// within this grace.
constexpr unsigned kStartupGraceSeconds = 2;
volatile std::sig_atomic_t g_starting = 1;
volatile std::sig_atomic_t g_signal = 0;

void endStartup(int)
{
    ::_exit(128 + g_signal);
}
} // namespace

SignalQuitter::SignalQuitter(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0)
        return;
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto n = ::read(g_fds[1], &byte, 1);
        ::alarm(0); // a loop took it: the orderly way out
        if (m_quit) {
            m_quit();
            return;
        }
        m_requested = true;
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = &SignalQuitter::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : { SIGTERM, SIGINT, SIGHUP })
        ::sigaction(sig, &action, nullptr);
    struct sigaction grace = {};
    grace.sa_handler = &endStartup;
    sigemptyset(&grace.sa_mask);
    ::sigaction(SIGALRM, &grace, nullptr);
    g_starting = 1;
}

void SignalQuitter::setQuit(std::function<void()> quit)
{
    m_quit = std::move(quit);
    g_starting = 0;
}

SignalQuitter::~SignalQuitter()
{
    ::alarm(0);
    for (int sig : { SIGTERM, SIGINT, SIGHUP, SIGALRM })
        std::signal(sig, SIG_DFL);
    for (int& fd : g_fds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void SignalQuitter::handle(int signal)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(g_fds[0], &byte, 1);
    if (g_starting) {
        g_signal = signal;
        ::alarm(kStartupGraceSeconds);
    }
    errno = saved;
}

} // namespace vantle

#include "moc_SignalQuitter.cpp"
