// The seven galleries' tables: their tabs, files and picture areas.
#include "gallery_lesson.h"

#include <iterator>

namespace lessons {
namespace {

// A rock: its picture stretched to 350 x 280 in an area at (210, 10).
constexpr GalleryItem rock(const char *title, const char *text, const char *picture, int innerHeight) {
    // The 500-wide inner area, taller than the 350 x 280 view, lets the picture scroll. The view
    // ends at y 290, above the text panel that build_item places at y 300.
    return {title, text, picture, 210, 10, 350, 280, 500, innerHeight, true};
}

constexpr GalleryItem planet(const char *title, const char *text, const char *picture, int innerWidth,
                             int innerHeight) {
    // A planet: a 550 x 280 view at (110, 10), the picture at its own size, and an inner size
    // given per planet.
    return {title, text, picture, 110, 10, 550, 280, innerWidth, innerHeight, false};
}

constexpr GalleryItem astronomer(const char *title, const char *text, const char *picture, int innerHeight) {
    // The rock's view and inner width, but the portrait keeps its own size.
    return {title, text, picture, 210, 10, 350, 280, 500, innerHeight, false};
}

// A chemist, biologist or geologist: a portrait in a 250 x 280 area.
constexpr GalleryItem scientist(const char *title, const char *text, const char *picture) {
    // The inner area is 300 x 300 for every portrait, 50 more than the view in each direction.
    return {title, text, picture, 250, 10, 250, 280, 300, 300, false};
}

// The first rock gets a 350-high inner area, the others 550; rows appear as tabs in this order in
// every table.
const GalleryItem kIgneousRockItems[] = {
    rock("Granite", "granite.txt", "granite.jpg", 350),
    rock("Scoria", "scoria.txt", "scoria.jpg", 550),
    rock("Pumice", "pumice.txt", "pumice.jpg", 550),
    rock("Obsidian", "obsidian.txt", "obsidian.jpg", 550),
};

// Two tabs, sized like the igneous rocks.
const GalleryItem kMetamorphicRockItems[] = {
    rock("Schist", "schist.txt", "schist.jpg", 350),
    rock("Gneiss", "gneiss.txt", "gneiss.jpg", 550),
};

// The Sun is written out in full: a 650-wide view at x 50 and a 1090 x 860 inner area, larger than
// any planet's.
const GalleryItem kPlanetItems[] = {
    {"Sun", "sun.txt", "sun.jpg", 50, 10, 650, 280, 1090, 860, false},
    planet("Mercury", "mercury.txt", "mercury.jpg", 500, 550),
    planet("Venus", "venus.txt", "venus.jpg", 500, 550),
    planet("Earth", "earth.txt", "earth.jpg", 500, 550),
    planet("Mars", "mars.txt", "mars.jpg", 500, 550),
    planet("Jupiter", "jupiter.txt", "jupiter.jpg", 550, 600),
    planet("Saturn", "saturn.txt", "saturn.jpg", 580, 550),
    planet("Uranus", "uranus.txt", "uranus.jpg", 500, 550),
    planet("Neptune", "neptune.txt", "neptune.jpg", 500, 550),
    planet("Pluto", "pluto.txt", "pluto.jpg", 500, 550),
};

// As with the rocks, the first tab's inner area is 350 high and the rest 550.
const GalleryItem kStargazerItems[] = {
    astronomer("Nicolaus Copernicus", "copernicus.txt", "copernicus.jpg", 350),
    astronomer("Tycho Brahe", "brahe.txt", "brahe.jpg", 550),
    astronomer("Johannes Kepler", "kepler.txt", "kepler.jpg", 550),
    astronomer("Galileo Galilei", "galilei.txt", "galilei.jpg", 550),
    astronomer("Sir Isaac Newton", "newton.txt", "newton.jpg", 550),
    astronomer("Edmond Halley", "halley.txt", "halley.jpg", 550),
    astronomer("William Herschel", "herschel.txt", "herschel.jpg", 550),
    astronomer("Edwin Hubble", "hubble.txt", "hubble.jpg", 550),
    astronomer("Carl Sagan", "sagan.txt", "sagan.jpg", 550),
};

// Text and picture names go to load_lesson_text and load_picture exactly as written, letter case
// included.
const GalleryItem kLabPioneerItems[] = {
    scientist("Arrhenius", "arrhenius.txt", "arrhenius.jpg"),
    scientist("Avogadro", "avogadro.txt", "avogadro.jpg"),
    scientist("Berzelius", "berzelius.txt", "berz.jpg"),
    scientist("Boyle", "Boyle.txt", "Boyle.jpg"),
    scientist("Curie", "curie.txt", "curie.jpg"),
    scientist("Dalton", "Dalton.txt", "dalton.jpg"),
    scientist("Davy", "davy.txt", "davy.jpg"),
    scientist("Faraday", "Faraday.txt", "Faraday.jpg"),
    scientist("Gay-Lussac", "lussac.txt", "lussac.jpg"),
    scientist("Lavoisier", "lavoisier.txt", "al.jpg"),
    scientist("Mendeleev", "Mendeleev.txt", "mendeleev.jpg"),
    scientist("Nobel", "nobel.txt", "nobel.jpg"),
    scientist("Pasteur", "pasteur.txt", "pasteur.jpg"),
    scientist("Pauling", "pauling.txt", "pauling.jpg"),
    scientist("Priestley", "Priestley.txt", "Priestley.jpg"),
    scientist("Rutherford", "rutherford.txt", "rutherford.jpg"),
    scientist("Scheele", "scheele.txt", "scheele.jpg"),
};

// Ten biologists in the shared portrait layout.
const GalleryItem kLifeScientistItems[] = {
    scientist("Carson", "carson.txt", "carson.jpg"),
    scientist("Crick", "crick.txt", "crick.jpg"),
    scientist("Darwin", "darwin.txt", "darwin.jpg"),
    scientist("Fleming", "fleming.txt", "fleming.jpg"),
    scientist("Goodall", "goodall.txt", "goodall.jpg"),
    scientist("Harvey", "harvey.txt", "harvey.jpg"),
    scientist("Linnaeus", "linnaeus.txt", "linnaeus.jpg"),
    scientist("Mendel", "mendel.txt", "mendel.jpg"),
    scientist("Salk", "salk.txt", "salk.jpg"),
    scientist("Watson", "watson.txt", "watson.jpg"),
};

// Nine geologists, listed two per line.
const GalleryItem kEarthScientistItems[] = {
    scientist("Agassiz", "agassiz.txt", "agassiz.jpg"), scientist("Hutton", "Hutton.txt", "Hutton.jpg"),
    scientist("Lehmann", "lehmann.txt", "lehmann.jpg"), scientist("Lyell", "Lyell.txt", "lyell.jpg"),
    scientist("Mohs", "mohs.txt", "mohs.jpg"),          scientist("Richter", "richter.txt", "richter.jpg"),
    scientist("Smith", "smith.txt", "smith.jpg"),       scientist("Steno", "steno.txt", "steno.jpg"),
    scientist("Wegener", "Wegener.txt", "Wegener.jpg"),
};

}  // namespace

// itemCount comes from std::size of the array, so adding or removing a row changes the tab count
// with it. lessonTitle becomes the window title.
const GalleryItemTable kStargazers = {"Intelligence on Famous People in Astronomy", kStargazerItems,
                                      std::size(kStargazerItems)};
const GalleryItemTable kIgneousRocks = {"Igneous Rocks", kIgneousRockItems, std::size(kIgneousRockItems)};
const GalleryItemTable kLabPioneers = {"Intelligence on Famous Chemists", kLabPioneerItems,
                                       std::size(kLabPioneerItems)};
const GalleryItemTable kMetamorphicRocks = {"Metamorphic Rocks", kMetamorphicRockItems,
                                            std::size(kMetamorphicRockItems)};
const GalleryItemTable kPlanets = {"The Solar System", kPlanetItems, std::size(kPlanetItems)};
const GalleryItemTable kLifeScientists = {"Intelligence on Famous Biologists", kLifeScientistItems,
                                          std::size(kLifeScientistItems)};
const GalleryItemTable kEarthScientists = {"Intelligence on Famous Geologists", kEarthScientistItems,
                                           std::size(kEarthScientistItems)};

}  // namespace lessons
