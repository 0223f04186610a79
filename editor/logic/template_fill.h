#pragma once

// The new-application wizard's template filling. A template is a script with placeholders
// "$(Key)"; each key is replaced at its first occurrence only, in the order Date, AppName,
// Author, Comment, Media, Size, Pos, Blackout. Everything from "$(Copy" on is not script: it
// lists the media files to copy, each name followed by a comma.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// The values of the wizard's second page, with its defaults.
struct WizardValues {
    std::string appName = "New application";
    std::string media = "Media";
    std::string author = "New author";
    std::string comment = "No comment";
    bool centre = true;  // "Centre on screen"; false: "Specify:" with x and y
    std::string x = "0";
    std::string y = "0";
    int width = 640;
    int height = 480;
    bool blackout = false;
};

// "Wednesday, December 9, 2026", in English whatever the locale.
std::string WizardDate(const std::tm& date);

struct FilledTemplate {
    std::string script;                 // the text before "$(Copy", filled in
    std::vector<std::string> copyList;  // media file names, trimmed
};

// Placeholders are looked for in the template's own text only: a value typed into the wizard that
// happens to read "$(Author)" or "$(Copy" stays as typed.
FilledTemplate FillTemplate(std::string_view templateText, const WizardValues& values, const std::tm& date);

// The names of a copy list: the text after "$(Copy" and its closing parenthesis. Each name ends at
// a comma; blanks, tabs and line breaks around it are trimmed; text after the last comma is ignored.
std::vector<std::string> ParseCopyList(std::string_view listText);
