#include "common/Cp437.h"

#include <gtest/gtest.h>

using namespace kx;

TEST(Cp437, JedesByteKommtZurueck)
{
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle.push_back(char(b));
    const QString text = fromCp437(alle);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCp437(text), alle);
}

TEST(Cp437, ZeichenDerFormelsammlung)
{
    const struct {
        unsigned char byte;
        const char* zeichen;
    } faelle[] = {{132, "ä"}, {148, "ö"}, {129, "ü"}, {224, "α"}, {225, "β"}, {226, "Γ"}, {227, "π"},
                  {237, "φ"}, {250, "·"}, {251, "√"}, {253, "²"}, {13, "\r"}, {10, "\n"}, {'A', "A"}};
    for (const auto& f : faelle) {
        EXPECT_EQ(fromCp437(std::string(1, char(f.byte))), QString::fromUtf8(f.zeichen)) << int(f.byte);
        EXPECT_EQ(toCp437(QString::fromUtf8(f.zeichen)), std::string(1, char(f.byte))) << f.zeichen;
    }
    // A character without a byte is '?'. The sharp s is one: its byte 225
    // reads back as the beta, so a sharp s would come back changed.
    EXPECT_EQ(toCp437(QString::fromUtf8("ß€")), std::string("??"));
    EXPECT_EQ(nichtSpeicherbareZeichen437(QString::fromUtf8("Flächen groß: β=90°-α, €")),
              QString::fromUtf8("ß €"));
}
