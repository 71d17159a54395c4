#ifndef SCICALC_SHELL_MENU_H
#define SCICALC_SHELL_MENU_H

// Runs the calculator on the attached console: banner, menu passes until -1
// or the end of input, farewell. Returns the exit status.
int run_calculator();

#endif
