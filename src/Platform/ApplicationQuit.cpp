/*
 * Passes a quit request to the installed path, or straight to QCoreApplication::quit() while none
 * is installed.
 */
#include "Platform/ApplicationQuit.h"

#include <QCoreApplication>

namespace vantle::ApplicationQuit {
namespace {

std::function<void()>& installed()
{
    // Built on first use, so it does not depend on the order of static initialization.
    static std::function<void()> path;
    return path;
}

} // namespace

void request()
{
    if (const std::function<void()>& path = installed())
        path();
    else
        QCoreApplication::quit();
}

void setPath(std::function<void()> path)
{
    installed() = std::move(path);
}

} // namespace vantle::ApplicationQuit
