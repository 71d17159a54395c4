# The calculator's menu and its other fixed texts as the terminal tests see
# them on a screen; tmux_pane.sh sources it.

prompt='                    ENTER THE OPERATION TO BE PERFORMED'
farewell='                THANKS FOR USING CALCULATOR'
# The menu as a window with room for it shows it, from its leading empty line
# to its prompt; it follows a line that has been ended.
full_menu="
OPERATIONS THAT CAN BE PERFORMED

1.HELP
2.Standard calculations
3.Logarithmic
4.Exponential
5.Factorial
6.Trigonometric
7.Inverse trigonometric
8.Integration
9.Differentiation
10.Quadratic equations
11.Higher power of any no.
12.Conversion of c-digits
13.Conversion of units
14.Physical constants
15.Operation on Matrices
16.Conversion of coordinates
17.Operations on vectors
18.Operations on complex numbers
19.Square root
20.Equation of plane

21.Enter -1 to close the calculator
$prompt"
# The menu in two columns, as at 80 x 24, from its leading empty line.
two_column_menu="
OPERATIONS THAT CAN BE PERFORMED
1.HELP                      11.Higher power of any no.
2.Standard calculations     12.Conversion of c-digits
3.Logarithmic               13.Conversion of units
4.Exponential               14.Physical constants
5.Factorial                 15.Operation on Matrices
6.Trigonometric             16.Conversion of coordinates
7.Inverse trigonometric     17.Operations on vectors
8.Integration               18.Operations on complex numbers
9.Differentiation           19.Square root
10.Quadratic equations      20.Equation of plane
21.Enter -1 to close the calculator
$prompt"
# Item 2's rows and its question.
standard_rows='1.Addition
2.Subtraction
3.Multiplication
4.Division
5.Permutation
6.Combination
Enter the operation to be performed'
