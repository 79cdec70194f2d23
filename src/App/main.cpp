#include "App/Application.h"

int main(int argc, char* argv[])
{
    return vantle::Application::run(argc, argv);
}
