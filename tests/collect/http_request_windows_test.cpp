#include "collect/http_request.h"

#include "collect/run_fixture.h"
#include "support/loopback_server.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(HttpRequest, SendsTheDefaultHeadersInOrderAndReturnsTheBytes) {
    const std::string body = std::string(100'000, '\xFF') + '\0' + "主营";
    const LoopbackServer server({RawReply("404 Not Found", "", body)});
    const HttpReply reply = HttpGet(server.Url("/a?b=1"));
    EXPECT_EQ(reply.status, 404);
    EXPECT_TRUE(reply.body == body);
    EXPECT_THAT(server.Request(),
                StartsWith("GET /a?b=1 HTTP/1.1\r\nAccept: */*\r\nReferer: " + server.Url("/a?b=1") +
                           "\r\nAccept-Language: zh-cn\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 9.0; Windows NT "
                           "6.1)\r\nContent-Type: application/x-www-form-urlencoded\r\n"));
}

TEST(HttpRequest, EncodesOnlyWhatAUrlCannotHold) {
    const LoopbackServer server({RawReply("200 OK")});
    HttpGet(server.Url("//a?x==&&js=var%20b={c: [(x)]}&f='T'^3月^"));
    EXPECT_THAT(server.Request(), StartsWith("GET //a?x==&&js=var%20b=%7Bc:%20[(x)]%7D&f='T'%5E3%E6%9C%88%5E HTTP"));
}

TEST(HttpRequest, SendsMethodsBodiesAndHeadersOfTheCaller) {
    const LoopbackServer server(
        {RawReply("200 OK"), RawReply("200 OK"), "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n"});
    std::string headers = "Referer: mine\r\n\r\n X-Time :  12:30 ";
    HttpRequest(server.Url(), {.method = HttpMethod::Post, .body = "a=1", .headers = &headers});
    EXPECT_THAT(server.Request(0), StartsWith("POST / HTTP/1.1\r\nReferer: mine\r\nX-Time: 12:30\r\nAccept: */*\r\n"));
    EXPECT_THAT(server.Request(0), EndsWith("\r\n\r\na=1"));
    EXPECT_THAT(headers, HasSubstr("12:30 \r\nAccept: */*\r\nAccept-Language: zh-cn\r\n"));

    const std::string bytes("\0\xFF", 2);
    HttpRequest(server.Url(), {.method = HttpMethod::Post, .body = "a=1", .bodyBytes = bytes});
    EXPECT_THAT(server.Request(1), EndsWith("\r\n\r\n" + bytes));

    EXPECT_EQ(HttpRequest(server.Url(), {.method = HttpMethod::Head}).status, 200);
    EXPECT_THAT(server.Request(2), StartsWith("HEAD / "));
}

TEST(HttpRequest, MergesCookiesAndKeepsThemOnlyInAGivenSession) {
    const std::string setting = RawReply("200 OK", "set-cookie: a=1; path=/\r\nSet-Cookie: b=2\r\n");
    const LoopbackServer server({setting, setting, RawReply("200 OK"), RawReply("200 OK")});
    std::string cookies = "b=0; c=3";
    const HttpReply reply = HttpRequest(server.Url(), {.cookies = &cookies});
    EXPECT_THAT(server.Request(0), HasSubstr("\r\nCookie: b=0; c=3\r\nAccept:"));
    EXPECT_EQ(reply.headers,
              "Set-Cookie: a=1; path=/\r\nSet-Cookie: b=2\r\nContent-Length: 0\r\nConnection: close\r\n");
    EXPECT_EQ(reply.cookies, "a=1; b=2");
    EXPECT_EQ(cookies, "b=2;c=3;a=1;");

    HttpSession session;
    HttpRequest(server.Url(), {.session = &session});
    HttpRequest(server.Url(), {.session = &session});
    HttpGet(server.Url());
    EXPECT_THAT(server.Request(2), HasSubstr("a=1"));
    EXPECT_THAT(server.Request(3), Not(HasSubstr("Cookie")));
}

TEST(HttpRequest, FollowsRedirectsUnlessToldNotTo) {
    const std::string redirect = RawReply("302 Found", "Location: /there\r\n");
    const LoopbackServer server({redirect, redirect, RawReply("200 OK", "", "arrived")});
    EXPECT_EQ(HttpRequest(server.Url(), {.noRedirects = true}).status, 302);
    EXPECT_EQ(HttpGet(server.Url()).body, "arrived");
    EXPECT_THAT(server.Request(2), StartsWith("GET /there "));
}

TEST(HttpRequest, GoesThroughAProxyAndAnswersItsChallenge) {
    const LoopbackServer proxy({RawReply("200 OK", "", "ok")},
                               RawReply("407 Who", "Proxy-Authenticate: Basic realm=\"x\"\r\n"));
    const HttpReply reply =
        HttpRequest("http://provider.invalid/a", {.proxy = proxy.Host(), .proxyUser = "user", .proxyPassword = "pw"});
    EXPECT_EQ(reply.body, "ok");
    EXPECT_THAT(proxy.Request(), StartsWith("GET http://provider.invalid"));
    EXPECT_THAT(proxy.Request(), HasSubstr("Proxy-Authorization: Basic dXNlcjpwdw==\r\n"));
}

TEST(HttpRequest, TimesOutAsAskedOrAsTheSessionDoes) {
    const LoopbackServer server({"", ""});
    HttpSession session;
    for (const int timeout : {1, kKeepSessionTimeouts}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(HttpRequest(server.Url(), {.timeoutSeconds = timeout, .session = &session}).status, 0);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        EXPECT_GT(taken.count(), 0.9);
        EXPECT_LT(taken.count(), 10);
    }
}

TEST(HttpRequest, AFailedExchangeGivesNothing) {
    const LoopbackServer cutShort({"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{total:37}"});
    const std::string refused = LoopbackServer({}).Url();
    for (const std::string& url : {cutShort.Url(), refused, std::string("no url"), std::string("http://")}) {
        const HttpReply reply = HttpGet(url);
        EXPECT_EQ(reply.status, 0) << url;
        EXPECT_EQ(reply.body + reply.headers, "") << url;
    }
}

TEST(HttpRequest, CarriesAWholeRunAgainstTheSampleProvider) {
    TestRun run;
    run.get = HttpGet;
    SetProviderHosts(run.folder, SampleProviderHost());
    WriteExternDataBeforeSampleRun(run.folder);
    run.StartEverything();
    ExpectFilesOfSampleRun(run.folder);
}

}  // namespace
