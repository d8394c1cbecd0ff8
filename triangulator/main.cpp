/*
 * Creates the application object first, because Qt widgets need one, then runs form1.
 */
#include "program.h"

#include "frame/widgets/window/shell.h"

int main(int argc, char **argv)
{
    frame::Application app(argc, argv, triangulator::applicationTitle(),
                           QStringLiteral("triangulator"));
    triangulator::Program program;
    return frame::runProgram(program.form1);
}
