// The painted pictures' mesh test, as the data builder records it beside its contact sheets
// (figure-sheets/scene-overlaps.txt, a line per picture): every story, ending and gallery
// picture was tested, and in none does a figure, what it holds, a prop or a thread pass
// through another figure.
#include "support/test_paths.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

TEST(SceneOverlap, NoPictureHasAFigureThroughAnother)
{
    std::ifstream in(test_data_set_dir() + "/figure-sheets/scene-overlaps.txt");
    ASSERT_TRUE(in.good()) << TEST_NO_DATA_SET;
    std::set<std::string> tested;
    std::string line;
    while (std::getline(in, line)) {
        size_t space = line.find(' ');
        ASSERT_NE(space, std::string::npos) << line;
        tested.insert(line.substr(0, space));
        EXPECT_EQ(line.substr(space + 1), "clear") << line;
    }
    // One picture of each table: the opening story's, a character ending's, a faction
    // ending's drawn over another, the gallery's.
    for (const char *entry : {"intro/cloto01.tga", "finales/odiseof3.jpg", "finales/fina_05.tga", "galeria/zeus.jpg"})
        EXPECT_TRUE(tested.count(entry)) << entry << " was not tested";
}
