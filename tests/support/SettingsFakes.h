#pragma once

#include "Platform/Autostart/LoginItemService.h"
#include "Platform/Updates/UpdaterBackend.h"

namespace vantle::test {

// A login item whose changes go through, or fail with `failure` when set.
class FakeLoginItem : public LoginItemService
{
public:
    [[nodiscard]] bool isEnabled() const override { return enabled; }
    void enable() override { change(true); }
    void disable() override { change(false); }

    bool enabled = false;
    QString failure;

private:
    void change(bool on)
    {
        if (!failure.isEmpty())
            throw LoginItemError(failure);
        enabled = on;
    }
};

// An update feed that keeps its settings and counts the checks asked of it.
class FakeUpdater : public UpdaterBackend
{
public:
    [[nodiscard]] bool canCheckForUpdates() const override { return canCheck; }
    [[nodiscard]] bool automaticallyChecks() const override { return checks; }
    void setAutomaticallyChecks(bool on) override { checks = on; }
    [[nodiscard]] bool automaticallyDownloads() const override { return downloads; }
    void setAutomaticallyDownloads(bool on) override { downloads = on; }
    [[nodiscard]] bool canInstallAutomatically() const override { return installs; }
    void checkForUpdates() override
    {
        aboutToCheck();
        ++checksStarted;
    }

    bool canCheck = true;
    bool checks = true;
    bool downloads = false;
    bool installs = true;
    int checksStarted = 0;
};

} // namespace vantle::test
