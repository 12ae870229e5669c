#include "framework/requests/result_parser.h"
#include "fuzz/fuzz.h"

void Fuzz(const std::string& input) {
  using Brimsel::ResultParser;
  // Callers look members up without asking what they have got.
  ResultParser::ParseDictionary(input).Find("name");
  for (const engine::Node& item : ResultParser::ParseDictionaryList(input)) item.Find("name");
  ResultParser::ParseResult<Brimsel::HttpRequestResult>(true, input, "").ToString();
  Check(ResultParser::WithoutToken(input).find("token") == std::string::npos);
}
