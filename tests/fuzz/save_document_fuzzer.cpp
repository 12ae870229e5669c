/*
 * Decrypts the input, opens it as a save document and reads the same two keys as several types,
 * whatever they hold.
 */
#include "framework/files/aes.h"
#include "framework/save/save_data.h"
#include "fuzz/fuzz.h"

void Fuzz(const std::string& input) {
  Brimsel::SaveData document(Brimsel::AES::Decrypt(input));
  document.GetInt("a", 0);
  document.GetLong("a", 0);
  document.GetBool("a", false);
  document.GetString("b", "");
  document.GetList<float>("b", {});
  document.GetDictionary<int, bool>("b", {});
  document.LastUpdateTime();
  Check(std::isfinite(document.GetFloat("a", 0)) && std::isfinite(document.GetDouble("a", 0)));

  // Whatever was read can be changed, written and read again.
  document.SetInt("c", 5);
  // The text is taken after the change, so the round trip through encryption must also preserve
  // the new value.
  const std::string text = document.Serialize();
  Check(Brimsel::SaveData(Brimsel::AES::Decrypt(Brimsel::AES::Encrypt(text).value())).Serialize() == text);
}
