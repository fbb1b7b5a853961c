/*
 * Runs the tests with a listener that turns each logged error still left at the end of a test into
 * a failure.
 */
namespace {

class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { TestLog::Begin(); }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : TestLog::TakeErrors()) {
            ADD_FAILURE() << "Unexpected error: " << error;
        }
        // Routines go first, so that the collection can free what only they held.
        Routines::Reset();
        Heap::CollectCycles();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    return RUN_ALL_TESTS();
}
