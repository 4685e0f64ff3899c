#include "Tour.h"

#include "expected/Program.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "classdemo-tour")
                  << " PROGRAM OUTPUT-DIRECTORY\n"
                     "Runs PROGRAM on a virtual desktop, presses its buttons and saves\n"
                  << expected::kMainWindowPicture;
        for (const auto& button : expected::kButtons)
        {
            std::cerr << ", " << button.boxPicture;
        }
        std::cerr << " into OUTPUT-DIRECTORY.\n";
        return 2;
    }
    return tour::RunTour(argv[1], argv[2], std::cout) ? 0 : 1;
}
