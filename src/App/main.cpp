#include "App/Application.h"
#include "FeatureUI/Focus/FocusFinishNotice.h"

int main(int argc, char* argv[])
{
    // The service manager runs us so after a focus run ended while we were closed.
    if (const auto code = vantle::FocusFinishNotice::handleCommandLine(argc, argv))
        return *code;
    return vantle::Application::run(argc, argv);
}
