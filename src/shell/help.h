#ifndef SCICALC_SHELL_HELP_H
#define SCICALC_SHELL_HELP_H

// Menu item 1: lists the topics and describes the one chosen.
void help_item();

// Writes the description of a topic 2 to 20; "Wrong choice" for any other number.
int dictionary(int topic);

#endif
