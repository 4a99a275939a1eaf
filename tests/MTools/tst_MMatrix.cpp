/*
 * Tests the MMatrix template for float and int elements: construction and load, element access,
 * sums, differences, scaling and products, the free functions setDiagonal and multiply, copy and
 * move, print, and the assertions guarding indices and sizes. Test data is written as Shape
 * values. build turns a Shape into a matrix, and shapeOf reads one back row by row, so QCOMPARE
 * can compare whole matrices. Assertion cases run in a child process and must abort with the
 * assertion text from MMatrix.h.
 */
#include "TestMain.h"
#include "ChildProcess.h"
#include "StreamCapture.h"

#include "MTools/MMatrix.h"

#include <csignal>
#include <functional>
#include <iostream>

namespace {

// A matrix given as rows and columns with its values row by row.
struct Shape
{
    int rows;
    int cols;
    QVector<float> values;
};

template <typename T>
MMatrix<T> build(const Shape& s)
{
    // Pre-filling with -99 makes any cell that load misses show up in the comparison.
    MMatrix<T> m(s.rows, s.cols, T(-99));
    QVector<T> values;
    for (float v : s.values)
        values.append(static_cast<T>(v));
    m.load(values.constData(), s.rows, s.cols);
    return m;
}

template <typename T>
Shape shapeOf(MMatrix<T>& m)
{
    // getN gives the row count and getM the column count.
    Shape s{m.getN(), m.getM(), {}};
    for (int i = 0; i < s.rows; ++i) {
        for (int j = 0; j < s.cols; ++j)
            s.values.append(static_cast<float>(m.get(i, j)));
    }
    return s;
}

bool operator==(const Shape& a, const Shape& b)
{
    return a.rows == b.rows && a.cols == b.cols && a.values == b.values;
}

// QTest calls this for failure messages and frees the result with delete[], so a qstrdup copy is
// returned.
char* toString(const Shape& s)
{
    QString text = QStringLiteral("%1x%2:").arg(s.rows).arg(s.cols);
    for (float v : s.values)
        text += QLatin1Char(' ') + QString::number(v);
    return qstrdup(qPrintable(text));
}

} // namespace

using Operation = std::function<void()>;

Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(Operation)

class TestMMatrix : public QObject
{
    Q_OBJECT

private slots:
    void constructionAndLoad();
    void products_data();
    void products();
    void sumsDifferencesAndScaling();
    void diagonalAndMultiply();
    void copiesAreDeep();
    void print();
    void rowCountReference();
    void checksEndTheProgram_data();
    void checksEndTheProgram();
};

void TestMMatrix::constructionAndLoad()
{
    MMatrix<float> m(2, 3, 0.5f);
    QCOMPARE(m.getN(), 2);
    QCOMPARE(m.getM(), 3);
    QCOMPARE(m.rows(), 2);
    QCOMPARE(m.cols(), 3);
    QCOMPARE(shapeOf(m), (Shape{2, 3, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}}));

    const float values[] = {1, 2, 3, 4, 5, 6};
    m.load(values, 2, 3);
    QCOMPARE(shapeOf(m), (Shape{2, 3, {1, 2, 3, 4, 5, 6}}));
    // Smaller counts fill the top left corner, read as their own row length.
    m.load(values, 1, 2);
    QCOMPARE(shapeOf(m), (Shape{2, 3, {1, 2, 3, 4, 5, 6}}));
    const float other[] = {7, 8};
    m.load(other, 1, 2);
    QCOMPARE(shapeOf(m), (Shape{2, 3, {7, 8, 3, 4, 5, 6}}));

    // set returns the value it stored.
    QCOMPARE(m.set(1, 2, 9.5f), 9.5f);
    m(0, 0) = -1;
    QCOMPARE(m.get(1, 2), 9.5f);
    QCOMPARE(m(0, 0), -1.0f);

    MMatrix<int> empty(0, 0, 0);
    QCOMPARE(empty.getN(), 0);
}

void TestMMatrix::products_data()
{
    QTest::addColumn<Shape>("a");
    QTest::addColumn<Shape>("b");
    QTest::addColumn<Shape>("product");
    QTest::newRow("row vector times 3x3") << Shape{1, 3, {1, 2, 3}}
                                          << Shape{3, 3, {1, 0, 2, 0, 1, 0, 3, 0, 1}}
                                          << Shape{1, 3, {10, 2, 5}};
    QTest::newRow("2x2 times 2x2") << Shape{2, 2, {1, 2, 3, 4}} << Shape{2, 2, {5, 6, 7, 8}}
                                   << Shape{2, 2, {19, 22, 43, 50}};
    QTest::newRow("2x3 times 3x1") << Shape{2, 3, {1, 2, 3, 4, 5, 6}} << Shape{3, 1, {1, -1, 2}}
                                   << Shape{2, 1, {5, 11}};
    // A right operand with no rows passes the product check and gives an all-zero 2×4 result,
    // since there are no terms to sum.
    QTest::newRow("right operand without rows") << Shape{2, 3, {1, 2, 3, 4, 5, 6}} << Shape{0, 4, {}}
                                                << Shape{2, 4, {0, 0, 0, 0, 0, 0, 0, 0}};
    QTest::newRow("left operand without rows") << Shape{0, 3, {}} << Shape{3, 2, {1, 2, 3, 4, 5, 6}}
                                               << Shape{0, 2, {}};
    // Only as many of a's columns as b has rows take part: 1·1 + 2·1 = 3 for each column.
    QTest::newRow("fewer rows than columns") << Shape{1, 3, {1, 2, 3}} << Shape{2, 2, {1, 1, 1, 1}}
                                             << Shape{1, 2, {3, 3}};
}

void TestMMatrix::products()
{
    QFETCH(Shape, a);
    QFETCH(Shape, b);
    QFETCH(Shape, product);
    MMatrix<float> fa = build<float>(a);
    MMatrix<float> fp = fa * build<float>(b);
    QCOMPARE(shapeOf(fp), product);
    MMatrix<int> ia = build<int>(a);
    MMatrix<int> ip = ia * build<int>(b);
    QCOMPARE(shapeOf(ip), product);
    // The product leaves its left operand unchanged.
    QCOMPARE(shapeOf(fa), a);
}

void TestMMatrix::sumsDifferencesAndScaling()
{
    MMatrix<int> a = build<int>({2, 2, {1, 2, 3, 4}});
    const MMatrix<int> b = build<int>({2, 2, {10, 20, 30, 40}});
    MMatrix<int> sum = a + b;
    QCOMPARE(shapeOf(sum), (Shape{2, 2, {11, 22, 33, 44}}));
    MMatrix<int> difference = b - a;
    QCOMPARE(shapeOf(difference), (Shape{2, 2, {9, 18, 27, 36}}));
    MMatrix<int> zero = a - a;
    QCOMPARE(shapeOf(zero), (Shape{2, 2, {0, 0, 0, 0}}));
    MMatrix<int> doubled = a.scaled(2);
    QCOMPARE(shapeOf(doubled), (Shape{2, 2, {2, 4, 6, 8}}));
    QCOMPARE(shapeOf(a), (Shape{2, 2, {1, 2, 3, 4}}));

    // += and -= work in place; 11-10-10 = -9 in the first cell.
    a += b;
    QCOMPARE(shapeOf(a), (Shape{2, 2, {11, 22, 33, 44}}));
    a -= b;
    a -= b;
    QCOMPARE(shapeOf(a), (Shape{2, 2, {-9, -18, -27, -36}}));

    MMatrix<float> f = build<float>({1, 3, {0.5f, -1, 2}});
    MMatrix<float> scaled = f.scaled(-1.5f);
    QCOMPARE(shapeOf(scaled), (Shape{1, 3, {-0.75f, 1.5f, -3}}));
}

void TestMMatrix::diagonalAndMultiply()
{
    MMatrix<float> identity(3, 3, 0);
    setDiagonal(identity, 1);
    QCOMPARE(shapeOf(identity), (Shape{3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}}));

    MMatrix<float> points = build<float>({2, 3, {1, 2, 3, -4, 5, -6}});
    // The same matrix can be both source and target of multiply.
    multiply(points, identity, points);
    QCOMPARE(shapeOf(points), (Shape{2, 3, {1, 2, 3, -4, 5, -6}}));

    // A quarter turn about the z axis, applied in place to row vectors.
    MMatrix<float> turn = build<float>({3, 3, {0, 1, 0, -1, 0, 0, 0, 0, 1}});
    multiply(points, turn, points);
    // Row (1, 2, 3) times the turn gives (1·0 + 2·-1, 1·1 + 2·0, 3) = (-2, 1, 3).
    QCOMPARE(shapeOf(points), (Shape{2, 3, {-2, 1, 3, -5, -4, -6}}));

    MMatrix<int> other(2, 2, 7);
    setDiagonal(other, 3);
    // setDiagonal writes only the diagonal; the 7s elsewhere stay.
    QCOMPARE(shapeOf(other), (Shape{2, 2, {3, 7, 7, 3}}));
    MMatrix<int> target(1, 1, 0);
    multiply(other, other, target);
    // A 1×1 target receives just the top-left entry of the product: 3·3 + 7·7 = 58.
    QCOMPARE(shapeOf(target), (Shape{1, 1, {58}}));
}

void TestMMatrix::copiesAreDeep()
{
    MMatrix<int> a = build<int>({2, 2, {1, 2, 3, 4}});
    MMatrix<int> copy(a);
    copy(0, 0) = 100;
    QCOMPARE(a(0, 0), 1);

    MMatrix<int> assigned(5, 1, 0);
    // Assignment takes the source's 2×2 shape in place of the 5×1 one.
    assigned = a;
    assigned(1, 1) = 200;
    QCOMPARE(a(1, 1), 4);
    QCOMPARE(shapeOf(assigned), (Shape{2, 2, {1, 2, 3, 200}}));

    const MMatrix<int>& same = a;
    // Self-assignment must keep the values.
    a = same;
    QCOMPARE(shapeOf(a), (Shape{2, 2, {1, 2, 3, 4}}));

    MMatrix<int> moved(std::move(copy));
    QCOMPARE(shapeOf(moved), (Shape{2, 2, {100, 2, 3, 4}}));
    // The moved-from matrix is left with no rows.
    QCOMPARE(copy.getN(), 0);
    a = std::move(moved);
    QCOMPARE(shapeOf(a), (Shape{2, 2, {100, 2, 3, 4}}));
}

void TestMMatrix::print()
{
    StreamCapture out(std::cout);
    build<int>({2, 2, {1, 2, 3, 4}}).print(4);
    build<float>({1, 2, {0.5f, 1234567.0f}}).print(6);
    MMatrix<int>(0, 3, 1).print(2);
    // Each matrix starts with a newline, and each row ends with a space and a newline. Values are
    // padded to the given width, and a float wider than it, such as 1.23457e+06, runs past it. A
    // matrix with no rows prints only the newline.
    QCOMPARE(out.text(), std::string("\n   1    2 \n   3    4 \n"
                                     "\n   0.5 1.23457e+06 \n"
                                     "\n"));
}

void TestMMatrix::rowCountReference()
{
    MMatrix<int> m = build<int>({3, 2, {1, 2, 3, 4, 5, 6}});
    // getN returns a writable reference. Lowering it to 2 hides the third row from rows() and get,
    // and it is set back to 3 afterwards.
    m.getN() = 2;
    QCOMPARE(m.rows(), 2);
    QCOMPARE(shapeOf(m), (Shape{2, 2, {1, 2, 3, 4}}));
    m.getN() = 3;
}

void TestMMatrix::checksEndTheProgram_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QByteArray>("expression");

    // These strings must match, character for character, the expressions the assertions in
    // MMatrix.h print.
    const QByteArray index("!((i >= m_nN) || (j >= m_nM))");
    const QByteArray negative("!((i < 0) || (j < 0))");
    const QByteArray size("!((matrM.m_nN != m_nN) || (matrM.m_nM != m_nM))");
    auto m22 = [] { return MMatrix<float>(2, 2, 1); };
    auto m23 = [] { return MMatrix<float>(2, 3, 1); };

    QTest::newRow("within bounds") << Operation([=] { m22().get(1, 1); }) << QByteArray();
    QTest::newRow("get row") << Operation([=] { m22().get(2, 0); }) << index;
    QTest::newRow("get column") << Operation([=] { m22().get(0, 2); }) << index;
    QTest::newRow("call operator") << Operation([=] { m22()(5, 5) = 0; }) << index;
    QTest::newRow("negative index") << Operation([=] { m22()(-1, 0); }) << negative;
    QTest::newRow("set") << Operation([=] { m22().set(0, 2, 3); }) << index;
    QTest::newRow("int matrix") << Operation([] { MMatrix<int>(1, 1, 0).get(1, 0); }) << index;
    QTest::newRow("sum") << Operation([=] { m22() + m23(); }) << size;
    QTest::newRow("sum in place") << Operation([=] { m22() += m23(); }) << size;
    QTest::newRow("difference") << Operation([=] { m23() - m22(); }) << size;
    QTest::newRow("difference in place") << Operation([=] { m23() -= m22(); }) << size;
    // A right operand with more rows (3) than the left has columns (2) is refused.
    QTest::newRow("product") << Operation([=] { m22() * MMatrix<float>(3, 1, 1); })
                             << QByteArray("!(matrM.m_nN > m_nM)");
    QTest::newRow("load") << Operation([=] {
        const float values[9] = {};
        m22().load(values, 3, 3);
    }) << QByteArray("!((rows > m_nN) || (cols > m_nM))");
    QTest::newRow("copy from smaller") << Operation([=] { m23().copyValues(m22()); })
                                       << QByteArray("!((source.m_nN < m_nN) || (source.m_nM < m_nM))");
    // setDiagonal walks the rows, so a 3×2 matrix reaches column 2 and trips the index check.
    QTest::newRow("diagonal of a tall matrix") << Operation([] {
        MMatrix<int> tall(3, 2, 0);
        setDiagonal(tall, 1);
    }) << index;
}

void TestMMatrix::checksEndTheProgram()
{
    QFETCH(Operation, operation);
    QFETCH(QByteArray, expression);
    // This test is built as a release build; the checks must hold there too.
    const ChildOutcome outcome = runInChild(operation, 30);
    // An empty expression marks a case that must end normally with exit code 0.
    if (expression.isEmpty()) {
        QVERIFY2(outcome.exited, outcome.errorOutput.constData());
        QCOMPARE(outcome.exitCode, 0);
        return;
    }
    QCOMPARE(outcome.signal, SIGABRT);
    QVERIFY2(outcome.errorOutput.contains("Assertion `" + expression + "' failed"), outcome.errorOutput.constData());
    QVERIFY2(outcome.errorOutput.contains("MTools/MMatrix.h:"), outcome.errorOutput.constData());
}

ARPELIO_TEST_MAIN(TestMMatrix)
#include "tst_MMatrix.moc"
