// The tabbed galleries: one tab per subject, each page a lesson text and a
// scrollable picture. Seven programs, one routine, seven tables.
#pragma once

#include <cstddef>

namespace lessons {

struct GalleryItem {
    const char *tabTitle;
    const char *textFile;
    const char *pictureFile;
    int areaX, areaY, areaWidth, areaHeight;
    int innerWidth, innerHeight;
    bool resizePicture;  // stretch to 350 x 280
};

struct GalleryItemTable {
    const char *lessonTitle;
    const GalleryItem *items;
    std::size_t itemCount;
};

extern const GalleryItemTable kStargazers;
extern const GalleryItemTable kIgneousRocks;
extern const GalleryItemTable kLabPioneers;
extern const GalleryItemTable kMetamorphicRocks;
extern const GalleryItemTable kPlanets;
extern const GalleryItemTable kLifeScientists;
extern const GalleryItemTable kEarthScientists;

[[noreturn]] void run_gallery_lesson(const GalleryItemTable &table);

}  // namespace lessons
