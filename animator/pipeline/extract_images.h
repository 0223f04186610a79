#pragma once

// Extract Images from AVI: every frame of every video stream saved as "Sample%02d_%03d.bmp"
// (stream number, frame number, both from 1) into the samples folder, which is emptied and made
// again before each stream, so only the last video stream's frames stay. Each BMP is written
// whole or not at all; a frame that cannot be decoded leaves an empty file.

#include "animator/pipeline/pipeline_feedback.h"

#include <filesystem>
#include <string>

constexpr char kSamplesFolderName[] = "Samples";
constexpr char kSamplesSavedMessage[] =
    "The extracted samples were saved to your 'Samples' folder. Please note that subsequent exporting will "
    "overwrite the existing sample files.";

// The file name of a frame: "Sample%02d_%03d.bmp".
std::string SampleFileName(int stream, int frame);

// Removes every file in the folder and its subfolders and the folders themselves (links are
// removed, never followed); each file that stays is reported as its path + " cannot be removed".
void EmptySamplesFolder(const std::filesystem::path& folder, PipelineFeedback& feedback);

// False when the file cannot be opened (nothing happens then) or the person cancelled.
bool ExtractImages(const std::string& aviPath, const std::filesystem::path& samplesFolder,
                   PipelineFeedback& feedback);
