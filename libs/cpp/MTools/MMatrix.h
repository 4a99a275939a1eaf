/*
 * Dense matrix template whose index and size checks stay on in every build: a failed MMATRIX_CHECK
 * calls matrixCheckFailed, which ends the program. Each object owns an array of row pointers.
 * allocate builds it and release frees it, and the constructors, assignments and destructor all
 * use these two. Copies duplicate every row, while moves hand the arrays over. Arithmetic returns
 * new matrices; setDiagonal and multiply build on operator() and copyValues.
 */
#pragma once

#include <iomanip>
#include <iostream>
#include <utility>

namespace MTools {

// Reports a failed matrix check through the platform's assertion report
// (expression, file, line) and ends the program, in every build type.
[[noreturn]] void matrixCheckFailed(const char* expression, const char* file, unsigned line, const char* function);

} // namespace MTools

// The expression is evaluated once, and its text, file, line and function name go into the report.
#define MMATRIX_CHECK(expression) \
    ((expression) ? static_cast<void>(0) : MTools::matrixCheckFailed(#expression, __FILE__, __LINE__, __PRETTY_FUNCTION__))

// Dense matrix of T, one heap array per row; element (i, j) is row i, column j.
// Indices and sizes are checked in every build; copies are deep.
template <typename T>
class MMatrix
{
public:
    MMatrix(int rows, int cols, T fill);
    MMatrix(const MMatrix& other);
    MMatrix(MMatrix&& other) noexcept;
    MMatrix& operator=(const MMatrix& other);
    MMatrix& operator=(MMatrix&& other) noexcept;
    virtual ~MMatrix();

    // Row-major values; the counts given drive the copy and must fit the matrix.
    virtual void load(const T* values, const int& rows, const int& cols);
    virtual T set(const int& i, const int& j, T value);
    virtual T get(const int& i, const int& j) const;
    virtual int& getN();
    virtual int& getM();
    // To standard output: an empty line, then each row with every element
    // right-aligned in width characters and followed by a blank.
    virtual void print(const char& width) const;
    virtual int& rows();
    virtual int& cols();
    virtual MMatrix& operator+=(const MMatrix& matrM);
    virtual MMatrix operator+(const MMatrix& matrM) const;
    virtual MMatrix& operator-=(const MMatrix& matrM);
    virtual MMatrix operator-(const MMatrix& matrM) const;
    // Sums over the rows of matrM, which must not outnumber this matrix's columns.
    virtual MMatrix operator*(const MMatrix& matrM) const;
    virtual MMatrix scaled(const T& factor) const;
    virtual T& operator()(const int& i, const int& j);

    // source(i, j) into every element of this matrix; source must be at least as large.
    void copyValues(const MMatrix& source);

private:
    void allocate(int rows, int cols);
    void release();
    void checkIndex(int i, int j) const;

    int m_nN;
    int m_nM;
    // m_nN row arrays of m_nM elements each; null after release or a move.
    T** m_ppData;
};

template <typename T>
void MMatrix<T>::allocate(int rows, int cols)
{
    // m_nN counts rows as they are made, so if a row allocation throws, release frees exactly
    // those rows and the pointer array before the exception goes on.
    m_nN = 0;
    m_nM = cols;
    m_ppData = new T*[rows];
    try {
        for (; m_nN < rows; ++m_nN)
            m_ppData[m_nN] = new T[cols];
    } catch (...) {
        release();
        throw;
    }
}

template <typename T>
void MMatrix<T>::release()
{
    for (int i = m_nN - 1; i >= 0; --i)
        delete[] m_ppData[i];
    // Leaves an empty 0 x 0 matrix, so a second release only deletes a null pointer.
    delete[] m_ppData;
    m_ppData = nullptr;
    m_nN = 0;
    m_nM = 0;
}

template <typename T>
MMatrix<T>::MMatrix(int rows, int cols, T fill)
{
    allocate(rows, cols);
    for (int i = 0; i < m_nN; ++i) {
        for (int j = 0; j < m_nM; ++j)
            m_ppData[i][j] = fill;
    }
}

template <typename T>
MMatrix<T>::MMatrix(const MMatrix& other)
{
    allocate(other.m_nN, other.m_nM);
    for (int i = 0; i < m_nN; ++i) {
        for (int j = 0; j < m_nM; ++j)
            m_ppData[i][j] = other.m_ppData[i][j];
    }
}

// The source is left 0 x 0 with no arrays, so its destructor frees nothing.
template <typename T>
MMatrix<T>::MMatrix(MMatrix&& other) noexcept
    : m_nN(std::exchange(other.m_nN, 0))
    , m_nM(std::exchange(other.m_nM, 0))
    , m_ppData(std::exchange(other.m_ppData, nullptr))
{
}

template <typename T>
MMatrix<T>& MMatrix<T>::operator=(const MMatrix& other)
{
    if (&other != this) {
        // The copy is made first and then swapped in. If the copy throws, this matrix is
        // unchanged; otherwise the old rows leave with copy when it is destroyed.
        MMatrix copy(other);
        *this = std::move(copy);
    }
    return *this;
}

template <typename T>
MMatrix<T>& MMatrix<T>::operator=(MMatrix&& other) noexcept
{
    if (&other != this) {
        // Swapping hands this matrix's old arrays to other, whose destructor frees them.
        std::swap(m_nN, other.m_nN);
        std::swap(m_nM, other.m_nM);
        std::swap(m_ppData, other.m_ppData);
    }
    return *this;
}

template <typename T>
MMatrix<T>::~MMatrix()
{
    release();
}

template <typename T>
void MMatrix<T>::checkIndex(int i, int j) const
{
    // Each index is checked against its own count; a negative index fails the second check.
    MMATRIX_CHECK(!((i >= m_nN) || (j >= m_nM)));
    MMATRIX_CHECK(!((i < 0) || (j < 0)));
}

template <typename T>
void MMatrix<T>::load(const T* values, const int& rows, const int& cols)
{
    // Only the counts are checked, and values must hold rows * cols elements. Example: rows 2,
    // cols 3 into a 3 x 4 matrix fill its top-left 2 x 3 block, with values[5] going to (1, 2);
    // every other element keeps its value.
    MMATRIX_CHECK(!((rows > m_nN) || (cols > m_nM)));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j)
            m_ppData[i][j] = values[i * cols + j];
    }
}

template <typename T>
T MMatrix<T>::set(const int& i, const int& j, T value)
{
    checkIndex(i, j);
    m_ppData[i][j] = value;
    return value;
}

template <typename T>
T MMatrix<T>::get(const int& i, const int& j) const
{
    checkIndex(i, j);
    return m_ppData[i][j];
}

template <typename T>
int& MMatrix<T>::getN()
{
    return m_nN;
}

template <typename T>
int& MMatrix<T>::getM()
{
    return m_nM;
}

template <typename T>
void MMatrix<T>::print(const char& width) const
{
    std::cout << std::endl;
    for (int i = 0; i < m_nN; ++i) {
        for (int j = 0; j < m_nM; ++j)
            std::cout << std::setw(static_cast<signed char>(width)) << m_ppData[i][j] << " ";
        std::cout << std::endl;
    }
}

template <typename T>
int& MMatrix<T>::rows()
{
    // Calls the virtual getN, so an override of getN also changes what rows() returns.
    return getN();
}

template <typename T>
int& MMatrix<T>::cols()
{
    return getM();
}

template <typename T>
MMatrix<T>& MMatrix<T>::operator+=(const MMatrix& matrM)
{
    MMATRIX_CHECK(!((matrM.m_nN != m_nN) || (matrM.m_nM != m_nM)));
    for (int i = 0; i < m_nN; ++i) {
        for (int j = 0; j < m_nM; ++j)
            m_ppData[i][j] += matrM.m_ppData[i][j];
    }
    return *this;
}

template <typename T>
MMatrix<T> MMatrix<T>::operator+(const MMatrix& matrM) const
{
    MMATRIX_CHECK(!((matrM.m_nN != m_nN) || (matrM.m_nM != m_nM)));
    MMatrix result(m_nN, m_nM, T());
    for (int i = 0; i < m_nN; ++i) {
        for (int j = 0; j < m_nM; ++j)
            result.m_ppData[i][j] = m_ppData[i][j] + matrM.m_ppData[i][j];
    }
    return result;
}

template <typename T>
MMatrix<T>& MMatrix<T>::operator-=(const MMatrix& matrM)
{
    MMATRIX_CHECK(!((matrM.m_nN != m_nN) || (matrM.m_nM != m_nM)));
    for (int i = 0; i < m_nN; ++i) {
        for (int j = 0; j < m_nM; ++j)
            m_ppData[i][j] -= matrM.m_ppData[i][j];
    }
    return *this;
}

template <typename T>
MMatrix<T> MMatrix<T>::operator-(const MMatrix& matrM) const
{
    MMATRIX_CHECK(!((matrM.m_nN != m_nN) || (matrM.m_nM != m_nM)));
    MMatrix result(m_nN, m_nM, T());
    for (int i = 0; i < m_nN; ++i) {
        for (int j = 0; j < m_nM; ++j)
            result.m_ppData[i][j] = m_ppData[i][j] - matrM.m_ppData[i][j];
    }
    return result;
}

template <typename T>
MMatrix<T> MMatrix<T>::operator*(const MMatrix& matrM) const
{
    // The sum runs over matrM's rows only, so columns of this matrix past that count are ignored.
    // Example: a 2 x 3 times a 2 x 4 uses columns 0 and 1 of this matrix and gives a 2 x 4 result.
    MMATRIX_CHECK(!(matrM.m_nN > m_nM));
    MMatrix result(m_nN, matrM.m_nM, T());
    for (int i = 0; i < m_nN; ++i) {
        for (int j = 0; j < matrM.m_nM; ++j) {
            T sum = T();
            for (int k = 0; k < matrM.m_nN; ++k)
                sum += m_ppData[i][k] * matrM.m_ppData[k][j];
            result.m_ppData[i][j] = sum;
        }
    }
    return result;
}

template <typename T>
MMatrix<T> MMatrix<T>::scaled(const T& factor) const
{
    MMatrix result(m_nN, m_nM, T());
    for (int i = 0; i < m_nN; ++i) {
        for (int j = 0; j < m_nM; ++j)
            result.m_ppData[i][j] = m_ppData[i][j] * factor;
    }
    return result;
}

template <typename T>
T& MMatrix<T>::operator()(const int& i, const int& j)
{
    checkIndex(i, j);
    return m_ppData[i][j];
}

template <typename T>
void MMatrix<T>::copyValues(const MMatrix& source)
{
    // Only the top-left block of source, as large as this matrix, is copied: a 3 x 3 source into a
    // 2 x 2 target takes rows and columns 0 and 1.
    MMATRIX_CHECK(!((source.m_nN < m_nN) || (source.m_nM < m_nM)));
    for (int i = 0; i < m_nN; ++i) {
        for (int j = 0; j < m_nM; ++j)
            m_ppData[i][j] = source.m_ppData[i][j];
    }
}

// m(i, i) = value for every row, from the last up; other elements stay.
template <typename T>
void setDiagonal(MMatrix<T>& m, const int& value)
{
    // Needs at least as many columns as rows. The first index tried is in the last row, so with
    // fewer columns operator() ends the program before any element changes.
    for (int i = m.getN() - 1; i >= 0; --i)
        m(i, i) = static_cast<T>(value);
}

// target = a * b; target may be a itself.
template <typename T>
void multiply(MMatrix<T>& a, const MMatrix<T>& b, MMatrix<T>& target)
{
    // The product goes into a temporary first, so target may be a or b without reading
    // half-written values. The product is a.rows x b.cols, must be at least as large as target,
    // and fills target's top-left block.
    const MMatrix<T> product = a * b;
    target.copyValues(product);
}
